#pragma once

#include <QMimeData>
#include <memory>

namespace tintora
{

// Replaces every format on the system clipboard with the formats of `data` in
// one step. A clipboard that cannot be written is left as it was, silently:
// a copy never reports a failure.
void ReplaceClipboard(std::unique_ptr<QMimeData> data);

} // namespace tintora
