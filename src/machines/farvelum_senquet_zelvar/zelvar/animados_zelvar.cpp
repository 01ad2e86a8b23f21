/*
 * Runs the door banner by timers: OnEnable opens the door and books its removal and its closing,
 * fechaPorta closes it and then destroys the node, and OnDisable stops the sound.
 */
#include "machines/farvelum_senquet_zelvar/zelvar/animados_zelvar.h"

#include "engine/motion/animator.h"
#include "engine/scene/node.h"
#include "machines/common/sound_prize_manager.h"
#include "machines/farvelum_senquet_zelvar/zelvar/cartela_zelvar.h"

namespace vorandel {

void AnimadosZelvar::OnEnable() {
    Porta->SetActive(true);
    portaAnim->Play("Abrir");
    banner->SetActive(true);
    terminando_ = false;
    Invoke("removePorta", kDoorSeconds, [this] {
        if (!terminando_) Porta->SetActive(false);
    });
    Invoke("fechaPorta", duracao, [this] { fechaPorta(); });
}

void AnimadosZelvar::fechaPorta() {
    if (terminando_) return;
    terminando_ = true;
    // A closing within the first second finds this timer still pending; it belongs to the opening,
    // which is over.
    CancelInvoke("removePorta");
    Porta->SetActive(true);
    portaAnim->Play("Fechar");
    Invoke("end", kDoorSeconds, [this] { node().Destroy(); });
}

void AnimadosZelvar::OnDisable() {
    if (!card) return;
    // With no celebration on the card the sound stops too; only another banner there keeps it
    // playing.
    const Node* onShow = card->celebration();
    if (!onShow || onShow == &node()) SoundPrizeManager::StopPrizeSound(sound);
}

}  // namespace vorandel
