/*
 * Forwards the frame loop's calls to the window, its list strip or the creation panel, keeping
 * just a reference to the window and a pointer to the panel, so the window must outlive this
 * object.
 */
#include "mainwindow/ui/MainFrameHost.h"

#include "mainwindow/ui/Frm_Main.h"
#include "pipeline/ui/CreationPanel.h"

namespace px {

MainFrameHost::MainFrameHost(Frm_Main& window) : window_(window)
{
    panel_ = new CreationPanel(window.app().frame.flags, &window);
    panel_->setGeometry(170, 292, CreationPanel::PanelWidth, CreationPanel::PanelHeight);
    panel_->hide();
}

void MainFrameHost::GotoHomeSelect()
{
    window_.commands().strip().GotoHomeSelect();
}

void MainFrameHost::SelectNext()
{
    window_.commands().strip().SelectNext();
}

void MainFrameHost::SHOW_ZOOM()
{
    window_.SHOW_ZOOM();
}

void MainFrameHost::showCreationPanel(bool visible)
{
    if (visible) {
        // Resetting belongs to showing and comes before setVisible(); a call that hides the panel
        // leaves its contents as they are.
        panel_->reset();
        panel_->raise();
    }
    panel_->setVisible(visible);
}

void MainFrameHost::showCodedFrame()
{
    panel_->showFrame(window_.app().frame.surfaces.Pic_Show_Crate.image);
}

void MainFrameHost::showSaveProgress(std::int64_t done, std::int64_t total)
{
    panel_->showSaveProgress(done, total);
}

void MainFrameHost::ShowMessagePicture(int buttons, int number)
{
    window_.ShowMessagePicture(buttons, number);
}

void MainFrameHost::showRefusal(const QString& text)
{
    window_.showText(text);
}

} // namespace px
