// What a screen reader finds in the Qt window: every field named by the rule all backends share
// (platform/fieldnames.h), and each count field read as its editor alone, without its arrow buttons.
#pragma once

class QWidget;

namespace platform {

// Names the fields inside `container` and every container within it by their designed rows.
void NameFieldsForScreenReaders(QWidget* container);

// Once per process, before any window is shown: the count field's accessible interface.
void InstallAccessibleInterfaces();

}  // namespace platform
