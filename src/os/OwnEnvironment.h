#pragma once

#include <QByteArray>
#include <QProcessEnvironment>

namespace tintora
{

// Environment variables this program sets for the libraries it runs on, and
// never for the programs it starts: those get the environment as it was
// given.

// Sets `name` to `value` unless the given environment has it, even empty:
// the user's own choice wins. True when it was set here.
bool SetOwnEnvironmentDefault(const char *name, const QByteArray &value);

// The environment with what SetOwnEnvironmentDefault set taken out again.
QProcessEnvironment GivenEnvironment();

} // namespace tintora
