/*
 * Writes fixed texts from one of three language columns onto named labels. Each component, when it
 * starts, hands its own node and its own table to SetTexts, which picks the column once and then
 * goes through the rows. Nothing is kept afterwards, so a later change of the device's language
 * doesn't reach texts already set.
 */
#include "foundation/legacy/tradutores.h"

#include <span>

#include "engine/draw/text.h"
#include "foundation/behaviour_extensions.h"
#include "platform/device.h"
#include "platform/language.h"

namespace vorandel {
namespace {

// One row per label: the name of its node, then the text for each column. `other` serves every
// language besides Spanish and Portuguese. A further language needs a member here, a value in each
// row and a branch in SetTexts.
struct FixedText {
    const char* label;
    const char* spanish;
    const char* portuguese;
    const char* other;
};

// The prices are fixed text like the rest, so a changed price has to be edited in all three
// columns. Only the currency sign differs between them, "R$" or "$"; the figures and the decimal
// comma are the same.
constexpr FixedText kBuyTexts[] = {
    {"titulo_buy", "OBTENER LAS MONEDAS", "OBTER MOEDAS", "GET COINS"},
    {"txtprice_buy1", "R$ 4,99", "R$ 4,99", "$ 4,99"},
    {"txtprice_buy2", "R$ 9,99", "R$ 9,99", "$ 9,99"},
    {"txtprice_buy3", "R$ 14,99", "R$ 14,99", "$ 14,99"},
    {"txtprice_buy4", "R$ 23,99", "R$ 23,99", "$ 23,99"},
    {"txtprice_buy5", "R$ 39,99", "R$ 39,99", "$ 39,99"},
    {"txtprice_buy6", "R$ 89,99", "R$ 89,99", "$ 89,99"},
    {"comprar_buy1", "COMPRAR", "COMPRAR", "BUY"},
    {"comprar_buy2", "COMPRAR", "COMPRAR", "BUY"},
    {"comprar_buy3", "COMPRAR", "COMPRAR", "BUY"},
    {"comprar_buy4", "COMPRAR", "COMPRAR", "BUY"},
    {"comprar_buy5", "COMPRAR", "COMPRAR", "BUY"},
    {"comprar_buy6", "COMPRAR", "COMPRAR", "BUY"},
};

// A row reaches a single label, so a text that appears several times, such as the five "COINS",
// needs a row for each node name.
constexpr FixedText kMenuTexts[] = {
    {"titulo_bonus", "BONUS DIARIO", "BÔNUS DIÁRIO", "DAILY BONUS"},
    {"subtitulo_bonus", "VOLVER TODO DÍA PARA GANAR SU BONO DIARIO", "VOLTE TODO DIA PARA GANHAR SEU BÔNUS DIÁRIO",
     "GO BACK EVERY DAY TO WIN YOUR DAILY BONUS"},
    {"coletar_bonus", "COBRAR", "COLETAR", "COLLECT"},
    {"dia1_bonus", "DIA 1", "DIA 1", "DAY 1"},
    {"dia2_bonus", "DIA 2", "DIA 2", "DAY 2"},
    {"dia3_bonus", "DIA 3", "DIA 3", "DAY 3"},
    {"dia4_bonus", "DIA 4", "DIA 4", "DAY 4"},
    {"dia5_bonus", "DIA 5", "DIA 5", "DAY 5"},
    {"moeda1_bonus", "MONEDAS", "MOEDAS", "COINS"},
    {"moeda2_bonus", "MONEDAS", "MOEDAS", "COINS"},
    {"moeda3_bonus", "MONEDAS", "MOEDAS", "COINS"},
    {"moeda4_bonus", "MONEDAS", "MOEDAS", "COINS"},
    {"moeda5_bonus", "MONEDAS", "MOEDAS", "COINS"},
    {"iniciar_menu", "INICIAR JUEGO", "INICIAR JOGO", "START GAME"},
    {"obtermoedas_menu", "OBTENER LAS MONEDAS", "OBTER MOEDAS", "GET COINS"},
    {"sair_menu", "SALIDA", "SAIR", "EXIT"},
    {"saldo_menu", "BALANCE", "SALDO", "BALANCE"},
    {"moedasgratis_menu", "MONEDAS GRATIS", "MOEDAS GRÁTIS", "FREE COINS"},
    {"coletar_menu", "COBRAR", "COLETAR", "COLLECT"},
    {"ranking_menu", "CLASIFICACION", "RANKING", "LEADERBOARD"},
    {"perfil_menu", "PERFIL", "PERFIL", "PROFILE"},
    {"txtLoginEmail", "LOGIN CUENTA", "LOGIN CONTA", "LOGIN EMAIL"},
    {"txtLoginFB", "LOGIN FACEBOOK", "LOGIN FACEBOOK", "LOGIN FACEBOOK"},
    {"txtCriar", "CREAR CUENTA", "CRIAR CONTA", "SIGN UP"},
    {"txtInviteFB", "CONVIDAR AMIGOS", "CONVIDAR AMIGOS", "INVITE FRIENDS"},
    {"txtShareFB", "COMPARTIR", "COMPARTILHAR", "SHARE"},
    {"txtLeadbord", "CLASIFICACIÓN", "RANKING", "LEADERBOARD"},
    {"txtLogout", "CERRAR", "DESLOGAR", "LOGOUT"},
    {"PlaceholderEmail", "Entre con su email", "Entre com seu email", "Enter your email"},
    {"PlaceholderPass", "Entre con su contraseña", "Entre com sua senha", "Enter your password"},
    {"textForget", "Olvidaste tu contraseña?", "Esqueceu sua senha?", "Forget Password?"},
    {"titleForget", "Olvidaste tu contraseña?", "ESQUECEU SUA SENHA?", "FORGET PASSWORD?"},
    {"PlaceholderEmailForget", "¡Entre con su email!", "Entre com seu email!", "Enter your email address!"},
    {"textReset", "REINICIAR", "REDEFINIR", "RESET"},
    {"TextSign", "¡CREAR CUENTA!", "CRIAR CONTA!", "SIGN UP!"},
    {"PlaceholderNameSign", "Primer nombre", "Nome", "First Name"},
    {"PlaceholderEmailSign", "Email", "Email", "Email"},
    {"PlaceholderLastNameSign", "Apellido", "Sobrenome", "Last Name"},
    {"PlaceholderPhoneSign", "teléfono", "Telefone", "Phone"},
    {"PlaceholderPassSign", "Su contraseña", "Sua Senha", "Enter Password"},
    {"PlaceholderPass2Sign", "Confirmar contraseña", "Confirmar Senha", "Confirm Password"},
    {"TextBtnSign", "Crear Cuenta", "Criar Conta", "SIGN UP"},
    {"loadText", "CARGANDO...", "CARREGANDO...", "LOADING..."},
};

void SetTexts(const Node& root, std::span<const FixedText> texts) {
    const auto language = LanguageNamed(Service<Device>().SystemLanguage());
    // A pointer to member, so the choice is made once and the loop reads the same column of each
    // row. For "comprar_buy1" Spanish and Portuguese both give "COMPRAR", and a device set to
    // German gives "BUY".
    const auto column = language == Language::Spanish      ? &FixedText::spanish
                        : language == Language::Portuguese ? &FixedText::portuguese
                                                           : &FixedText::other;
    for (const FixedText& text : texts) {
        // Inactive labels are included because this runs only once: a panel that is closed at that
        // moment would otherwise keep the text it was made with.
        Text* label = GetComponentInChildrenByName<Text>(root, text.label, /*includeInactive=*/true);
        // A name that isn't found below `root` is skipped, so a table may list labels that this
        // node lacks.
        if (label) label->text = text.*column;
    }
}

}  // namespace

void TradutorBuy::OnStart() { SetTexts(node(), kBuyTexts); }
void TradutorMenu::OnStart() { SetTexts(node(), kMenuTexts); }

}  // namespace vorandel
