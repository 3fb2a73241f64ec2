#pragma once

#include <QWidget>

class QMenuBar;

namespace Windowing {

class TForm;

// The top-level widget of a form: an optional menu bar above the client area
// that holds the controls. It centres itself on the screen whenever it is
// shown. It hands the close box, Enter and Escape to the form; it is a plain
// widget, so Qt's dialog key handling plays no part.
class FormWindow : public QWidget {
public:
    explicit FormWindow(TForm& form);

    QWidget* Client() const { return m_Client; }
    void SetMenuBar(QMenuBar* bar);
    void SetClientSize(int width, int height, bool fixed);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    int MenuBarHeight() const;
    // The menu bar knows its height only once it has its menus.
    void ApplyClientSize();
    void CentreOnScreen();

    TForm& m_Form;
    QWidget* m_Client;
    QMenuBar* m_MenuBar = nullptr;
    QSize m_ClientSize;
    bool m_Fixed = false;
};

}  // namespace Windowing
