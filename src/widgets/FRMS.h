#pragma once
// The FRMS module, the window utilities, one concern a file: the background
// picture, centring, the topmost band, the previous instance, the list of
// loaded windows, the 3-D borders and the application title. Reports name
// the module "FRMS".

#include "widgets/AppTitle.h"
#include "widgets/FormBackground.h"
#include "widgets/FormCenter.h"
#include "widgets/FormControl3d.h"
#include "widgets/FormFloatOnDesktop.h"
#include "widgets/FormPreviousInstance.h"
#include "widgets/LoadedForms.h"
