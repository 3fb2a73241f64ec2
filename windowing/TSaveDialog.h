/*
 * A TFileDialog that answers true to IsSaveDialog and adds nothing else.
 */
#pragma once

#include "windowing/TFileDialog.h"

namespace Windowing {

class TSaveDialog : public TFileDialog {
public:
    explicit TSaveDialog(TComponent* owner) : TFileDialog(owner) {}
    bool IsSaveDialog() const override { return true; }
};

}  // namespace Windowing
