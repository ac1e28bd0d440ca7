// What users define for the whole company: keyboard shortcuts and export layouts.

#include <algorithm>
#include <map>

#include "base/text/Texto.h"
#include "data/files/CFArqIntencao.h"
#include "data/files/MsgArquivos.h"
#include "data/files/Tabelas.h"
#include "data/files/records/RegPsDefinicoes.h"
#include "data/records/mestre/CodigosAtalho.h"
#include "data/services/ListasGravadas.h"
#include "data/services/mestre/AtalhosPadrao.h"
#include "data/services/mestre/ServidorMestre.h"
#include "rules/CFRotinasAuxiliares.h"

std::vector<REG_CF_ATALHO> GetAtalhosPadrao() {
    std::vector<REG_CF_ATALHO> regs;
    CCFArray<uint32_t> telas, comandos;
    CCFRotinasAuxiliares::GetListaTelas(&telas);
    for (const uint32_t tela : telas) {
        CCFRotinasAuxiliares::GetListaComandos(tela, &comandos);
        for (const uint32_t comando : comandos) {
            CCFDadosAtalho atalho;
            atalho.SetTela(tela);
            atalho.SetComando(comando);
            CCFRotinasAuxiliares::RestaurarAtalho(&atalho);
            PsToReg(atalho.GetDados(), &regs.emplace_back());
            // Found even without a key, so that the editor learns its position.
            regs.back().ucSemTecla = 0;
        }
    }
    return regs;
}

namespace {

using Exportacao = _REG_CF_EXPORTACAOPS;

bool VerificaFiltroExportacao(const REG_CF_EXPORTACAO& reg, const _REG_CF_FILTRO_EXPORTACAOPS& filtro) {
    const std::string_view codigo = VeCampo(filtro.szCodigo);
    return !reg.ucExcluido && reg.ucTipoExportacao == filtro.ucTipoExportacao &&
           (codigo.empty() || IgualSemCaixa(codigo, VeCampo(reg.szCodigo))) &&
           Contem(VeCampo(reg.szNome), VeCampo(filtro.szNome));
}

HRESULT LeExportacao(CCFArqBufferExportacao& tabela, uint32_t ponteiro, uint16_t tipoLeitura, Exportacao& ps) {
    REG_CF_EXPORTACAO reg;
    CF_RETORNA_SE_FALHA(tabela.exportacoes.Le(ponteiro, reg));
    RegToPs(ponteiro, reg, &ps);
    if (tipoLeitura & LeituraExportacao::Campos)
        CF_RETORNA_SE_FALHA(
            LeFilhos(tabela.campos, reg.ulPosicaoCampos, reg.ulQtdCampos, &ps, &Exportacao::pregCampos));
    if (tipoLeitura & LeituraExportacao::Categorias)
        return LeFilhos(tabela.categorias, reg.ulPosicaoCategorias, reg.ulQtdCategoria, &ps,
                        &Exportacao::pregCategorias);
    return S_OK;
}

}  // namespace

HRESULT CServidorMestre::InicializarArquivoAtalhos(CCFArqBufferMestre& tabela) const {
    uint32_t quantidade = 0;
    CF_RETORNA_SE_FALHA(tabela.Abrir(ModoArquivo::Leitura));
    CF_RETORNA_SE_FALHA(tabela.atalhos.Conta(quantidade));
    if (quantidade != 0)
        return S_OK;

    // Counted again under the lock, since several terminals may start together.
    CF_RETORNA_SE_FALHA(tabela.Marcar(CF_MARCA_MESTRE, "CServidorMestre::InicializarArquivoAtalhos"));
    CF_RETORNA_SE_FALHA(tabela.Abrir(ModoArquivo::Gravacao));
    CF_RETORNA_SE_FALHA(tabela.atalhos.Conta(quantidade));
    if (uint32_t primeiro = 0; quantidade == 0)
        CF_RETORNA_SE_FALHA(tabela.atalhos.AcrescentaLista(GetAtalhosPadrao(), primeiro));
    return tabela.Conclui();
}

namespace {

// What a screen can catch: no key, or a valid key held with any of Shift, Alt and Ctrl, shown on its button or not.
bool AtalhoValido(const _REG_CF_ATALHOPS& atalho) {
    constexpr uint8_t kModificadores = ModificadorAtalho::Shift | ModificadorAtalho::Alt | ModificadorAtalho::Ctrl;
    const bool tecla = atalho.ucTecla == TeclaAtalho::Nenhuma || CCFRotinasAuxiliares::EhTeclaValida(atalho.ucTecla);
    return tecla && (atalho.ucModificador & ~kModificadores) == 0 && atalho.ucMostraAtalho <= 1;
}

}  // namespace

HRESULT CServidorMestre::GravaAtalhos(std::span<const _REG_CF_ATALHOPS> atalhos) {
    // Any peer may send the list; one bad entry refuses it whole, before anything is written.
    if (!std::ranges::all_of(atalhos, AtalhoValido))
        return Falha(Msg::DadosInvalidos);
    CCFArqBufferMestre tabela(*this, GetBaseLocal());
    CF_RETORNA_SE_FALHA(AbreParaGravar(tabela, CF_MARCA_MESTRE, "CServidorMestre::GravaAtalhos"));
    // A record stored without a key is hidden from the search, so whoever stores that command again gives no position:
    // it takes that record's place instead of adding one beside it each time. A new one that is stored already, as a
    // list sent again after its answer was lost leaves it, is left where it is.
    std::map<std::pair<uint32_t, uint32_t>, uint32_t> semTecla;
    std::map<std::tuple<uint32_t, uint32_t, uint8_t, uint8_t, uint8_t>, uint32_t> comTecla;
    const auto chave = [](const REG_CF_ATALHO& reg) {
        return std::tuple(reg.ulTela, reg.ulComando, reg.ucTecla, reg.ucModificador, reg.ucMostraAtalho);
    };
    if (std::ranges::any_of(atalhos, [](const _REG_CF_ATALHOPS& atalho) { return atalho.ulPosicao == 0; })) {
        CF_RETORNA_SE_FALHA(tabela.atalhos.Percorre([&](uint32_t posicao, const REG_CF_ATALHO& reg) {
            if (reg.ucSemTecla)
                semTecla.try_emplace({reg.ulTela, reg.ulComando}, posicao);
            else
                comTecla.try_emplace(chave(reg), posicao);
        }));
    }
    // The list is stored whole or not at all, with the identity of the call that sent it.
    CF_RETORNA_SE_FALHA(GravaEmOperacao(tabela, CF_MARCA_MESTRE, [&] {
        for (const _REG_CF_ATALHOPS& atalho : atalhos) {
            REG_CF_ATALHO reg;
            PsToReg(atalho, &reg);
            uint32_t posicao = atalho.ulPosicao;
            if (const auto oculto = semTecla.find({reg.ulTela, reg.ulComando});
                posicao == 0 && oculto != semTecla.end()) {
                posicao = oculto->second;
                semTecla.erase(oculto);
            }
            if (const auto gravado = comTecla.find(chave(reg));
                posicao == 0 && !reg.ucSemTecla && gravado != comTecla.end()) {
                comTecla.erase(gravado);
                continue;
            }
            CF_RETORNA_SE_FALHA(GravaOuSubstitui(tabela.atalhos, posicao, reg));
        }
        return S_OK;
    }));
    return tabela.Conclui();
}

HRESULT CServidorMestre::BuscaAtalhos(uint32_t tela, _REG_CF_LISTA_ATALHOPS* lista) {
    *lista = {};
    CCFArqBufferMestre tabela(*this, GetBaseLocal());
    CF_RETORNA_SE_FALHA(AbreParaLer(tabela));
    std::vector<_REG_CF_ATALHOPS> atalhos;
    CF_RETORNA_SE_FALHA(tabela.atalhos.Percorre([&](uint32_t posicao, const REG_CF_ATALHO& reg) {
        if (!reg.ucSemTecla && (tela == TelaAtalho::Todas || tela == reg.ulTela))
            RegToPs(posicao, reg, &atalhos.emplace_back());
    }));
    DefineLista(*lista, &_REG_CF_LISTA_ATALHOPS::pLista, atalhos);
    return S_OK;
}

HRESULT CServidorMestre::GravaExportacao(uint32_t ponteiro, const Exportacao& exportacao, uint32_t* ponteiroGravado) {
    CCFArqBufferExportacao tabela(*this, GetBaseLocal());
    CF_RETORNA_SE_FALHA(AbreParaGravar(tabela, CF_MARCA_EXPORTACAO, "CServidorMestre::GravaExportacao"));
    REG_CF_EXPORTACAO reg;
    PsToReg(exportacao, &reg);
    // The categories, the fields and the definition that points at them are stored together or not at all.
    CCFArqIntencao operacao;
    CF_RETORNA_SE_FALHA(operacao.Inicia(tabela, CF_MARCA_EXPORTACAO));
    CF_RETORNA_SE_FALHA(GravaFilhos(tabela.categorias, exportacao, &Exportacao::pregCategorias, reg.ulPosicaoCategorias,
                                    reg.ulQtdCategoria));
    CF_RETORNA_SE_FALHA(
        GravaFilhos(tabela.campos, exportacao, &Exportacao::pregCampos, reg.ulPosicaoCampos, reg.ulQtdCampos));
    CF_RETORNA_SE_FALHA(GravaOuSubstitui(tabela.exportacoes, ponteiro, reg));
    CF_RETORNA_SE_FALHA(operacao.Conclui());
    *ponteiroGravado = ponteiro;
    return tabela.Conclui();
}

HRESULT CServidorMestre::ExcluirExportacao(uint32_t ponteiro) {
    CCFArqBufferExportacao tabela(*this, GetBaseLocal());
    CF_RETORNA_SE_FALHA(AbreParaGravar(tabela, CF_MARCA_EXPORTACAO, "CServidorMestre::ExcluirExportacao"));
    if (ponteiro == 0)
        return E_INVALIDARG;
    CF_RETORNA_SE_FALHA(tabela.exportacoes.Altera(ponteiro, [](auto& reg) { reg.ucExcluido = 1; }));
    return tabela.Conclui();
}

HRESULT CServidorMestre::BuscaPonteirosExportacao(const _REG_CF_FILTRO_EXPORTACAOPS& filtro,
                                                  _REG_CF_PONTEIROSPS* lista) {
    *lista = {};
    CCFArqBufferExportacao tabela(*this, GetBaseLocal());
    CF_RETORNA_SE_FALHA(AbreParaLer(tabela));
    std::vector<uint32_t> ponteiros;
    CF_RETORNA_SE_FALHA(tabela.exportacoes.Percorre([&](uint32_t posicao, const REG_CF_EXPORTACAO& reg) {
        if (VerificaFiltroExportacao(reg, filtro))
            ponteiros.push_back(posicao);
    }));
    DefineLista(*lista, &_REG_CF_PONTEIROSPS::pLista, ponteiros);
    return S_OK;
}

HRESULT CServidorMestre::BuscaExportacao(const _REG_CF_FILTRO_EXPORTACAOPS& filtro, _REG_CF_LISTA_EXPORTACAOPS* lista,
                                         uint16_t tipoLeitura) {
    *lista = {};
    CCFDono<_REG_CF_PONTEIROSPS> achadas;
    CF_RETORNA_SE_FALHA(BuscaPonteirosExportacao(filtro, &achadas));
    return LePonteirosExportacao(LeLista(achadas, &_REG_CF_PONTEIROSPS::pLista), lista, tipoLeitura);
}

HRESULT CServidorMestre::LePonteirosExportacao(std::span<const uint32_t> ponteiros, _REG_CF_LISTA_EXPORTACAOPS* lista,
                                               uint16_t tipoLeitura) {
    *lista = {};
    if (ponteiros.empty())
        return S_OK;
    // Position 0 holds the file's header, which is no layout.
    if (std::ranges::find(ponteiros, 0u) != ponteiros.end())
        return E_INVALIDARG;
    // Refused before anything is allocated: a caller must not get blank layouts from a failure.
    CCFArqBufferExportacao tabela(*this, GetBaseLocal());
    CF_RETORNA_SE_FALHA(AbreParaLer(tabela));
    Exportacao* exportacao = AlocaLista(*lista, &_REG_CF_LISTA_EXPORTACAOPS::pLista, ponteiros.size()).data();
    for (const uint32_t ponteiro : ponteiros)
        CF_RETORNA_SE_FALHA(LeExportacao(tabela, ponteiro, tipoLeitura, *exportacao++));
    return S_OK;
}
