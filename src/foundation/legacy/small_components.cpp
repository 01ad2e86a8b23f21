/*
 * Four independent components that react to a call, a timer or a collider by changing a picture, a
 * label's colour, a clip or the sound volume.
 */
#include "foundation/legacy/small_components.h"

#include "engine/audio/audio_source.h"
#include "engine/core/debug_log.h"
#include "engine/draw/placement.h"
#include "platform/preference_store.h"

namespace vorandel {

void s_sw::setState(bool sel) { node().GetOrAdd<Image>().sprite = sel ? selecionado : normal; }

void BrinkText::OnStart() {
    // The repeating call first fires after `delay`, so the first colour is set here.
    blink();
    InvokeRepeating("blink", delay, delay, [this] { blink(); });
}

void BrinkText::blink() {
    t_text->SetColor(redIsNext_ ? Rgb(0xff0000) : kBlack);
    redIsNext_ = !redIsNext_;
}

void AutoEnable::OnCreate() {
    Collider& area = node().GetOrAdd<Collider>();
    area.onEnter.Connect(this, &AutoEnable::OnEnter);
    area.onExit.Connect(this, &AutoEnable::OnExit);
}

void AutoEnable::OnEnter(Collider& other) {
    if (other.node().tag == node().tag) node().GetOrAdd<Image>().SetEnabled(true);
    DebugPrint(other.node().name);
}

// Once set, the flag stays set, so every later Arrange drops the clip; entering again doesn't
// bring it back.
void AutoEnable::OnExit(Collider& other) { ignoresMasks_ |= other.node().tag == node().tag; }

void AutoEnable::Arrange(Placement& placement) {
    if (ignoresMasks_) placement.clip.reset();
}

void gManager::toggleAudio(bool en) {
    const float volume = en ? 1 : 0;
    AudioListener::SetVolume(volume);
    Service<PreferenceStore>().SetFloat("volume", volume);
}

}  // namespace vorandel
