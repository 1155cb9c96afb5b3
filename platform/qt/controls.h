// The Qt backend of the class library: every class the contract names, on Qt Widgets.
#pragma once

#include "platform/qt/application.h"
#include "platform/qt/control.h"
#include "platform/qt/cspinedit.h"
#include "platform/qt/form.h"
#include "platform/qt/label.h"
#include "platform/qt/shell.h"
#include "platform/qt/stdctrls.h"
