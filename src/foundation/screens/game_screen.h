// The base of every screen and pop-up: one instance, shown and hidden by switching its canvas and its visual root.
// The screen's own node stays active, so its routines go on while it is hidden.
#pragma once

#include "engine/draw/canvas.h"
#include "foundation/singleton.h"

namespace vorandel {

// From back to front. From the login screen on, a layer blocks the pointer beneath it.
enum class ScreenLayer { Scene = 0, TopBar = 10, Login = 20, PopUp = 30, Question = 40, Spinner = 50, Loading = 60 };

// Puts a node and all that is below it on a layer.
Canvas& AddCanvas(Node& node, ScreenLayer layer);

// What all screens share, whatever their class.
class Screen : public Component {
public:
    Node* screen = nullptr;  // the visual root

    // For the screen's builder: adds the canvas and the visual root, which it returns.
    Node& BuildRoot(ScreenLayer layer);

    Canvas& canvas() const { return *canvas_; }
    CanvasGroup& fadeGroup() const { return node().GetOrAdd<CanvasGroup>(); }
    bool IsShowing() const { return canvas_->enabled(); }

    virtual bool IsPersistent() const { return false; }
    virtual bool DestroyOnClose() const { return false; }
    virtual bool IsPopUp() const { return true; }

    // Each does nothing when the screen is in that state already.
    virtual void Show();
    virtual void Hide();

protected:
    void OnDestroy() override;
    void SetShowing(bool showing);

private:
    Canvas* canvas_ = nullptr;
};

template <class T>
class GameScreen : public Singleton<T, Screen> {
public:
    static void Preload() { LoadManagerTemplate(SimpleTypeName(typeid(T))); }

    // Without making the screen in order to ask.
    static bool IsOpen() { return GameScreen::HasInstance() && GameScreen::Existing()->IsShowing(); }

protected:
    // Every screen starts hidden, so what is below its visual root is created when it is first shown.
    void OnCreate() override {
        this->SetShowing(false);
        if (this->Claim() && this->IsPersistent()) this->node().MakePersistent();
    }
};

}  // namespace vorandel
