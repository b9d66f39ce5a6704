#include "app/about_help.h"

#include "app/main_window.h"
#include "app/texts.h"

namespace tav {

std::string AboutHelp::AboutText() {
    std::string t = texts::kAppTitle;
    t += "\r\n\r\n";
    t += std::string(texts::kAboutLine3) + texts::kAboutAuthor + "\r\n";
    t += std::string(texts::kAboutLine4) + texts::kAboutEmail + "\r\n";
    t += std::string(texts::kAboutLine5) + texts::kAboutWebSite;
    return t;
}

void AboutHelp::ShowAbout() {
    w_.Guard([&](int& step) {
        step = 1;
        w_.p.shell.MessageBox(AboutText());
    });
}

void AboutHelp::OpenHelpPage() {
    w_.Guard([&](int& step) {
        step = 1;
        w_.p.shell.OpenAddress(texts::kHelpPageAddress);
    });
}

}  // namespace tav
