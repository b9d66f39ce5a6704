// A Desk whose shell, store, host and event loop also write one shared log,
// so a test can see the order in which a handler touched them.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "fixture.h"

namespace tav::testing {

using Log = std::vector<std::string>;

class RecordingShell : public IShell {
public:
    RecordingShell(fake::FakeShell& real, Log& log) : real_(real), log_(log) {}
    void MessageBox(const std::string& text) override {
        log_.push_back("box " + text);
        real_.MessageBox(text);
    }
    void OpenAddress(const std::string& address) override {
        log_.push_back("open " + address);
        real_.OpenAddress(address);
    }
    void TrayAdd(IconKind icon) override {
        log_.push_back("tray add " + std::to_string(static_cast<int>(icon)));
        real_.TrayAdd(icon);
    }
    void TrayRemove(IconKind icon) override {
        log_.push_back("tray remove " + std::to_string(static_cast<int>(icon)));
        real_.TrayRemove(icon);
    }

private:
    fake::FakeShell& real_;
    Log& log_;
};

class RecordingStore : public ISettingsStore {
public:
    RecordingStore(fake::FakeStore& real, Log& log) : real_(real), log_(log) {}
    std::optional<std::string> Read(const std::string& section, const std::string& key) override {
        return real_.Read(section, key);
    }
    void Write(const std::string& section, const std::string& key, const std::string& text) override {
        log_.push_back("write " + section + "/" + key + "=" + text);
        real_.Write(section, key, text);
    }

private:
    fake::FakeStore& real_;
    Log& log_;
};

class RecordingHost : public IWindowHost {
public:
    RecordingHost(fake::FakeHost& real, Log& log) : real_(real), log_(log) {}
    void SetIcon(IconKind icon) override {
        log_.push_back("icon " + std::to_string(static_cast<int>(icon)));
        real_.SetIcon(icon);
    }
    void SetVisible(bool visible) override {
        log_.push_back(visible ? "show" : "hide");
        real_.SetVisible(visible);
    }
    bool IsVisible() override { return real_.IsVisible(); }
    void OpenWindow(const WindowDescription& window, IControlSet& controls, IViewEvents& events) override {
        log_.push_back("open window");
        real_.OpenWindow(window, controls, events);
    }
    void CloseWindow(const WindowDescription& window) override {
        log_.push_back("close window");
        real_.CloseWindow(window);
    }
    void EndProgram() override {
        log_.push_back("end");
        real_.EndProgram();
    }

private:
    fake::FakeHost& real_;
    Log& log_;
};

// Also catches a wait that spins: virtual time only moves on when the program
// sleeps, so a spinning wait would otherwise hang the test instead of failing.
class RecordingLoop : public IEventLoop {
public:
    RecordingLoop(fake::FakeEventLoop& real, Log& log) : real_(real), log_(log) {}
    void Yield() override {
        if (real_.Now() != lastNow_) {
            lastNow_ = real_.Now();
            sameMoment_ = 0;
        } else if (++sameMoment_ > kSpinLimit) {
            spun = true;
            throw std::runtime_error("yielding again and again without sleeping");
        }
        real_.Yield();
    }
    void WaitForEvent() override {
        sameMoment_ = 0;
        real_.WaitForEvent();
    }
    void StartTimer(int id, int intervalMs) override {
        log_.push_back("start timer " + std::to_string(id) + " " + std::to_string(intervalMs));
        real_.StartTimer(id, intervalMs);
    }
    void StopTimer(int id) override {
        log_.push_back("stop timer " + std::to_string(id));
        real_.StopTimer(id);
    }
    long long NowMs() override { return real_.NowMs(); }

    bool spun = false;

private:
    static constexpr int kSpinLimit = 10000;
    fake::FakeEventLoop& real_;
    Log& log_;
    long long lastNow_ = -1;
    int sameMoment_ = 0;
};

class RecordingDesk : public Desk {
public:
    ~RecordingDesk() { EXPECT_FALSE(loop.spun) << "a wait spun instead of sleeping"; }
    // Like Desk::Start, through the recording wrappers; the focus label and
    // lamp report their changes to the same log.
    MainWindow& StartRecorded() {
        return StartWith(Platform{sys.desktop, store, shell, sys.files, loop, sys.hotkeys, host, sys.locale, sys.startupApproval, sys.follow},
                         [this](MainWindow& w) {
                             Controls& c = w.c;
                             c.LabelFocus.onChanged = [this, &c](Control&) {
                                 log.push_back("caption " + c.LabelFocus.Caption());
                             };
                             c.ShapeFocus.onChanged = [this, &c](Control&) {
                                 Colour f = c.ShapeFocus.Fill();
                                 log.push_back("lamp " + std::to_string(f.r) + "," + std::to_string(f.g) + "," +
                                               std::to_string(f.b));
                             };
                         });
    }

    Log log;
    RecordingShell shell{sys.shell, log};
    RecordingStore store{sys.store, log};
    RecordingHost host{sys.host, log};
    RecordingLoop loop{sys.loop, log};
};

}  // namespace tav::testing
