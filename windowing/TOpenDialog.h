/*
 * A TFileDialog that answers false to IsSaveDialog and adds nothing else.
 */
#pragma once

#include "windowing/TFileDialog.h"

namespace Windowing {

class TOpenDialog : public TFileDialog {
public:
    explicit TOpenDialog(TComponent* owner) : TFileDialog(owner) {}
    bool IsSaveDialog() const override { return false; }
};

}  // namespace Windowing
