#include "rules/atalhos/CFTrataDadosAtalho.h"

#include "data/access/CFBufferDados.h"
#include "rules/CFRotinasAuxiliares.h"

namespace {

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
        if (atalhos == nullptr)
            continue;
        const auto atalho = std::ranges::find(*atalhos, gravado.GetComando(), &CCFDadosAtalho::GetComando);
        if (atalho != atalhos->end())
            *atalho = gravado;
    }
    return S_OK;
}

HRESULT CCFTrataDadosAtalho::GravarTabelaAtalhos() {
    CCFArray<CCFDadosAtalho> lista;
    for (const auto& [tela, atalhos] : m_tabela) {
        for (const CCFDadosAtalho& atalho : atalhos) {
            // One that lost its key is written too, or the stored key would come back.
            if (atalho.GetTecla() != TeclaAtalho::Nenhuma || atalho.GetPosicao() != 0)
                lista.Adiciona(atalho);
        }
    }
    CF_RETORNA_SE_FALHA(ComRecusa(GetConexoes()->GravaAtalhos(&lista)));
    return CarregarTabelaAtalhos();
}

CCFArray<CCFDadosAtalho>* CCFTrataDadosAtalho::GetAtalhosTela(uint32_t tela) {
    const auto atalhos = m_tabela.find(tela);
    return atalhos != m_tabela.end() ? &atalhos->second : nullptr;
}
