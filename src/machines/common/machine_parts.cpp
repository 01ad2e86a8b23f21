/*
 * Builds the sounds, card cells, pattern overlays, jackpot plaque and card switch of a machine's
 * scene, each as nodes under a parent it is given. The builders don't call each other; what ties
 * them together is the machine or card whose pointers and lists they fill in for later play. Nodes
 * are owned by the scene tree, so those pointers hold only as long as the nodes do.
 */
#include "machines/common/machine_parts.h"

#include "bingo/audio_aposta.h"
#include "bingo/pedra_color.h"
#include "engine/audio/audio_source.h"
#include "engine/motion/animator.h"
#include "engine/ui/layout.h"
#include "foundation/kit/kit.h"
#include "machines/common/abre_fecha.h"
#include "machines/common/color_card.h"
#include "machines/common/controle_scroll.h"
#include "machines/common/draw_machine.h"
#include "machines/common/placa_acumulado.h"

namespace vorandel {

Node& AddMachineSounds(DrawMachine& machine, const std::string& folder) {
    Node& node = machine.node().AddChild("sounds");
    // Of the clips, the music alone loops. `sndCtl` gets no clip here, and the clip of `sndNumera`
    // has a fixed path, so it is the same whatever `folder` is.
    machine.bgMusic = &node.Add<AudioSource>(folder + "/music", /*loops=*/true);
    machine.sndAposta = &AddAudioAposta(node);
    machine.sndCtl = &node.Add<AudioSource>();
    machine.sndNumera = &node.Add<AudioSource>("machines/renumber");
    machine.sndJoga = &node.Add<AudioSource>(folder + "/play");
    machine.sndApostaMaxima = &node.Add<AudioSource>(folder + "/max_bet");
    machine.sndExtra = &node.Add<AudioSource>(folder + "/offer");
    return node;
}

PedraColor& AddColorCell(Node& parent, Vec2 position, const CellLook& look) {
    Image& face = AddImage(parent, look.face, position);
    Node& node = face.node();
    auto& cell = node.Add<PedraColor>();
    // The halo and both texts are children of the face's node, so they move and hide with it.
    cell.fundo = &face;
    cell.halo = &AddImage(node, look.halo).node();
    cell.txtNumero = &AddText(node, "", Plain(Font::Counter, look.numberSize, kBlack), {0, 2});
    // The box is 6 narrower than the cell and 2 higher than the lettering: a cell 60 wide gives
    // the value 54.
    cell.txtMelado = &AddText(node, "", look.value, {0, look.valueY}, {node.size.x - 6, look.value.size + 2});
    cell.meladoLift = look.lift;
    return cell;
}

void AddMiniPatterns(ColorCard& card, Node& parent, const MiniPatternsLook& look) {
    // The overlays are appended in order of level, so a card that starts with none finds a level's
    // overlay at that same index.
    for (int level = 0; level < card.Table().LevelCount(); ++level) {
        Node& node = parent.AddChild("miniPremio", look.tilePlace(level) + look.lampsCentre);
        auto& mini = node.Add<MiniPattern>(look.lamps, look.blinkSeconds);
        // The overlay's origin is the centre of the lamps, so the picture is moved back by the
        // same offset. With a tile at (100, 50) and lamps centred at (0, -6), the node is at (100,
        // 44) and the picture at (100, 50) again.
        mini.feito = &AddImage(node, look.made, -look.lampsCentre).node();
        mini.feito->SetActive(false);
        card.miniPremio.push_back(&mini);
    }
}

PlacaAcumulado& AddGlowingPlaque(DrawMachine& machine, Vec2 position, const GlowingPlaqueLook& look) {
    Node& node = machine.node().AddChild("PlacaAc", position);
    Node& glow = AddGlow(node, look.glow).node();
    kit::Pulse(glow, 1.03f, 0.8f);
    AddImage(node, look.plaque);
    Text& amount = AddText(node, "", look.amount, look.well, look.amountSize);
    // Plate and marquee share one node, so that the plaque swaps both for the amount with a single
    // switch.
    Node& off = node.AddChild("PainelLed");
    AddImage(off, look.plate, look.platePlace);
    AddJackpotMarquee(off, look.well, look.marqueeSize, look.marquee, machine.Row());
    auto& plaque = node.Add<PlacaAcumulado>();
    // "ligar" and "desligar" must match the default `liga` and `desliga` of the plaque, which
    // plays its states by those names. The poses hold the glow by reference, so it has to live as
    // long as the animator.
    plaque.ani = &node.Add<Animator>()
                      .AddState("apagada", {.pose = [&glow](float) { glow.SetActive(false); }})
                      .AddState("ligar", {.pose = [&glow](float) { glow.SetActive(true); }})
                      .AddState("desligar", {.pose = [&glow](float) { glow.SetActive(false); }});
    plaque.painelScroll = &off;
    plaque.txtAcumulado = &amount;
    // A new plaque counts as off, and switching it off again returns early, so the off look has to
    // be set up here.
    amount.SetEnabled(false);
    // Without clips, but not to be left out: the plaque plays them with no null test.
    plaque.sndLiga = &node.Add<AudioSource>();
    plaque.sndDesliga = &node.Add<AudioSource>();
    return plaque;
}

Node& AddCardSwitch(DrawMachine& machine, Node& card, const Rect& window, float cornerRadius) {
    AbreFecha& shutter = AddShutter(card, window.Size(), cornerRadius);
    shutter.node().position = window.Centre();
    machine.covers.push_back(&shutter);
    // The cover is counted first, so the names start at "cartela1". Cover and button are added in
    // pairs, which keeps a card at the same index in both lists as long as nothing else adds to
    // one alone.
    const std::string name = "cartela" + std::to_string(machine.covers.size());
    machine.cartelaButtons.push_back(&AddButton(card, name, {}, {}, card.size));
    return *shutter.cover;
}

}  // namespace vorandel
