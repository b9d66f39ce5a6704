#pragma once

#include <string>

namespace tav {

class MainWindow;

class AboutHelp {
public:
    explicit AboutHelp(MainWindow& w) : w_(w) {}
    void ShowAbout();
    void OpenHelpPage();
    static std::string AboutText();

private:
    MainWindow& w_;
};

}  // namespace tav
