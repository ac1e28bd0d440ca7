/*
 * Keeps an editable table of commands by screen. Loading starts from the full list of commands
 * without keys and lays the stored shortcuts over it; the caller then edits the lists in place,
 * and storing checks them, sends the relevant records and loads again. The stored positions live
 * in a separate map that emptying the table doesn't touch, which lets a command that lost its key
 * keep its record.
 */
#include "rules/atalhos/CFTrataDadosAtalho.h"

#include "base/text/Mensagens.h"
#include "data/access/CFBufferDados.h"
#include "rules/CFRotinasAuxiliares.h"
#include "rules/atalhos/MsgRegrasAtalho.h"

namespace {

// Passed in place of a screen; the loop over the result sorts the records by the screen each one
// carries.
constexpr uint32_t kTodasAsTelas = 0;

CCFArray<CCFDadosAtalho> ComandosSemTecla(uint32_t tela) {
    CCFArray<uint32_t> comandos;
    CCFRotinasAuxiliares::GetListaComandos(tela, &comandos);
    CCFArray<CCFDadosAtalho> atalhos;
    for (const uint32_t comando : comandos) {
        CCFDadosAtalho atalho;
        atalho.SetTela(tela);
        atalho.SetComando(comando);
        atalhos.Adiciona(atalho);
    }
    return atalhos;
}

// The modifiers count too, so F5 and Ctrl+F5 don't clash.
bool MesmaCombinacao(const CCFDadosAtalho& a, const CCFDadosAtalho& b) {
    return a.GetTecla() == b.GetTecla() && a.GetModificador() == b.GetModificador();
}

// Another command of the list that has this one's combination; null when none has.
const CCFDadosAtalho* OutroComACombinacao(const CCFArray<CCFDadosAtalho>& atalhos, const CCFDadosAtalho& atalho) {
    for (const CCFDadosAtalho& outro : atalhos) {
        // An entry is told from itself by address, so ValidaTeclasUnicas must pass the list's own
        // element and not a copy. RestaurarAtalhosSemTecla passes a copy, but the entry it came
        // from still has no key and is skipped for that.
        if (&outro != &atalho && outro.GetTecla() != TeclaAtalho::Nenhuma && MesmaCombinacao(outro, atalho))
            return &outro;
    }
    return nullptr;
}

}  // namespace

HRESULT CCFTrataDadosAtalho::CarregarTabelaAtalhos() {
    Limpar();
    CCFArray<uint32_t> telas;
    CCFRotinasAuxiliares::GetListaTelas(&telas);
    for (const uint32_t tela : telas)
        m_tabela[tela] = ComandosSemTecla(tela);

    CCFArray<CCFDadosAtalho> gravados;
    CF_RETORNA_SE_FALHA(GetConexoes()->BuscaAtalhos(kTodasAsTelas, &gravados));
    for (const CCFDadosAtalho& gravado : gravados) {
        CCFArray<CCFDadosAtalho>* atalhos = GetAtalhosTela(gravado.GetTela());
        // A stored shortcut whose screen or command is not in the lists is left out of the table.
        if (atalhos == nullptr)
            continue;
        const auto atalho = std::ranges::find(*atalhos, gravado.GetComando(), &CCFDadosAtalho::GetComando);
        if (atalho != atalhos->end())
            *atalho = gravado;
    }
    LembraPosicoes();
    return S_OK;
}

// A shortcut stored without a key is not found again, so its position is the one this object last knew: a later store
// of that command replaces its record instead of adding one.
void CCFTrataDadosAtalho::LembraPosicoes() {
    for (auto& [tela, atalhos] : m_tabela) {
        for (CCFDadosAtalho& atalho : atalhos) {
            const std::pair comando{tela, atalho.GetComando()};
            // Position 0 marks a shortcut with no known record. Say F5 was stored at position 12
            // and then cleared: the next load builds the command with position 0, and this map
            // gives it 12 again.
            if (atalho.GetPosicao() != 0)
                m_posicoes[comando] = atalho.GetPosicao();
            else if (const auto conhecida = m_posicoes.find(comando); conhecida != m_posicoes.end())
                atalho.SetPosicao(conhecida->second);
        }
    }
}

HRESULT CCFTrataDadosAtalho::GravarTabelaAtalhos() {
    if (!ValidaTeclasUnicas())
        return Falha(Msg::AtalhoRepetidoNaTela);
    // Must precede the loop, whose filter reads the position: a cleared entry that still had 0
    // there would be left out.
    LembraPosicoes();
    CCFArray<CCFDadosAtalho> lista;
    for (const auto& [tela, atalhos] : m_tabela) {
        for (const CCFDadosAtalho& atalho : atalhos) {
            // One that lost its key is written too, or the stored key would come back.
            if (atalho.GetTecla() != TeclaAtalho::Nenhuma || atalho.GetPosicao() != 0)
                lista.Adiciona(atalho);
        }
    }
    // On failure the edited table stays as it is, so the user's changes can be stored again.
    CF_RETORNA_SE_FALHA(ComRecusa(GetConexoes()->GravaAtalhos(&lista)));
    // This ends the pointers that GetAtalhosTela gave out. A failure here comes after the
    // shortcuts were stored.
    return CarregarTabelaAtalhos();
}

CCFArray<CCFDadosAtalho>* CCFTrataDadosAtalho::GetAtalhosTela(uint32_t tela) {
    const auto atalhos = m_tabela.find(tela);
    return atalhos != m_tabela.end() ? &atalhos->second : nullptr;
}

void CCFTrataDadosAtalho::RestaurarAtalhosSemTecla(uint32_t tela) {
    CCFArray<CCFDadosAtalho>* const atalhos = GetAtalhosTela(tela);
    if (atalhos == nullptr)
        return;
    for (CCFDadosAtalho& atalho : *atalhos) {
        if (atalho.GetTecla() != TeclaAtalho::Nenhuma)
            continue;
        // The default is tried on a copy and written to the list only if free. Later commands are
        // compared with it, so of two with the same default the first in the list gets it.
        CCFDadosAtalho padrao = atalho;
        CCFRotinasAuxiliares::RestaurarAtalho(&padrao);
        if (OutroComACombinacao(*atalhos, padrao) == nullptr)
            atalho = padrao;
    }
}

bool CCFTrataDadosAtalho::ValidaTeclasUnicas() {
    for (const auto& [tela, atalhos] : m_tabela) {
        for (const CCFDadosAtalho& atalho : atalhos) {
            if (atalho.GetTecla() == TeclaAtalho::Nenhuma)
                continue;
            // The earlier of the two is met first, so the pair is named in the grid's order.
            if (const CCFDadosAtalho* outro = OutroComACombinacao(atalhos, atalho)) {
                const std::string texto = PreencheMensagem(
                    LeTextoMensagem(Msg::AtalhoRepetidoNaTela),
                    CCFRotinasAuxiliares::GetDescricaoComando(atalho.GetComando()),
                    CCFRotinasAuxiliares::GetDescricaoComando(outro->GetComando()),
                    CCFRotinasAuxiliares::GetDescricaoTela(tela), CCFRotinasAuxiliares::AtalhoToString(&atalho));
                return RecusaComTexto(texto, 0);
            }
        }
    }
    return true;
}
