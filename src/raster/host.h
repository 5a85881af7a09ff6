// Host: what the drawing core asks of the window. The core never calls the toolkit; the main
// window implements this seam, and HeadlessHost stands in for it everywhere else.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

// The two kinds of marshalled arms the build mode assembles.
enum class BuildKind { Quartered, Impaled };

class Host {
public:
    virtual ~Host() = default;

    // A modal message box with the program's fixed text; returns when the user closed it.
    virtual void ShowMessage(std::string_view text) = 0;
    // The hourglass while a draw runs.
    virtual void SetBusyCursor(bool busy) = 0;
    // Saving, printing and the mantled view need a finished picture.
    virtual void EnablePictureCommands() = 0;
    // The surname box (NameBox1) and the blazon box (Memo1).
    virtual std::string NameBoxText() const = 0;
    virtual std::string MemoText() const = 0;
    // Timer1 drives the automatic display; the interpreter restarts it after a slide.
    virtual void RestartTimer1() = 0;
    virtual void StopTimer1() = 0;
    // Puts text into the surname box or the blazon box and repaints it.
    virtual void SetNameBoxText(std::string_view text) = 0;
    virtual void SetMemoText(std::string_view text) = 0;
    // The mantling toggle (FileOpenBtn and the menu item Showmantling1): false offers
    // "Show mantling" (the shield view is shown), true offers "Show shield".
    virtual void SetMantlingToggle(bool mantledView) = 0;

    // Marshalled arms. Only a window has these controls; elsewhere they do nothing.
    // The check of the menu item "Quarter arms" or "Impale arms".
    virtual void SetBuildMenuCheck(BuildKind /*kind*/, bool /*checked*/) {}
    // The surname and blazon boxes, disabled while the automatic display runs.
    virtual void EnableEditBoxes(bool /*enabled*/) {}
    virtual void FocusNameBox() {}
    // "Show" (Button5) assembles the arms once every quarter or half has a text.
    virtual void EnableShowButton(bool /*enabled*/) {}
};

// The host without a window, for the commands, the batch workers, tests and benchmarks. Each
// message goes to the sink; the boxes are plain texts; what the window would show of the cursor,
// its commands, Timer1 and the mantling toggle is kept in plain fields.
class HeadlessHost : public Host {
public:
    using MessageSink = std::function<void(std::string_view)>;
    explicit HeadlessHost(MessageSink sink) : sink_(std::move(sink)) {}

    void ShowMessage(std::string_view text) override { sink_(text); }
    void SetBusyCursor(bool busy) override { busyCursor = busy; }
    void EnablePictureCommands() override { pictureCommandsEnabled = true; }
    std::string NameBoxText() const override { return nameBox; }
    std::string MemoText() const override { return memo; }
    void RestartTimer1() override { ++timer1Restarts; timer1Running = true; }
    void StopTimer1() override { timer1Running = false; }
    void SetNameBoxText(std::string_view text) override { nameBox = text; }
    void SetMemoText(std::string_view text) override { memo = text; }
    void SetMantlingToggle(bool mantledView) override { mantlingToggleOffersShield = mantledView; }

    std::string nameBox;
    std::string memo;
    bool busyCursor = false;
    bool pictureCommandsEnabled = false;
    int timer1Restarts = 0;
    bool timer1Running = false;
    bool mantlingToggleOffersShield = false;

private:
    MessageSink sink_;
};
