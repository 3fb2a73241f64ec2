#pragma once

#include "windowing/THost.h"

#include <utility>
#include <vector>

class QEventLoop;

namespace Windowing {

// The host of a real program: shows the windows, runs Qt's event loop, runs
// each modal form in a nested loop above its owner, and uses Qt's message
// box, file dialog and colour dialog.
class QtHost : public THost {
public:
    void Run(TForm& mainForm) override;
    void Quit() override;
    void BeginModal(TForm& form) override;
    void RunModal(TForm& form) override;
    void EndModal(TForm& form) override;
    void FinishModal(TForm& form) override;
    int MessageBox(const std::string& text, const std::string& caption, int flags) override;
    std::optional<std::string> ExecuteFileDialog(const TFileDialog& dialog, const std::string& offered) override;
    std::optional<TColor> ExecuteColorDialog(const TColorDialog& dialog) override;

private:
    std::vector<std::pair<TForm*, QEventLoop*>> m_ModalLoops;
};

}  // namespace Windowing
