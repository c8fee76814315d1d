#pragma once

#include "widgets/Twips.h"

#include <QString>
#include <QWidget>
#include <utility>

namespace tintora
{

// Makes a control on `parent` with its object name, placed at left, top,
// width and height in twips: the one way every window lays out its design.
// Arguments after the place go to the control's constructor before the
// parent (a caption, an orientation).
template <class Control, class... Args>
Control *AddControl(QWidget *parent, const QString &name, int left, int top, int width, int height,
                    Args &&...args)
{
    auto *control = new Control(std::forward<Args>(args)..., parent);
    control->setObjectName(name);
    PlaceTwips(control, left, top, width, height);
    return control;
}

} // namespace tintora
