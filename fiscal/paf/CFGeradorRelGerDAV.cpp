/*
 * Builds the printed text of one DAV or DAV-OS as a list of text pieces that the caller prints in
 * order. The heading comes first, then for a DAV-OS the object to be repaired and the orders it
 * replaces, then the items with their totals. Names the document holds just as references are read
 * through the connection while the text is being built, so a failed read ends the report halfway.
 * The caller must then discard the pieces already in the list.
 */
#include "fiscal/paf/CFGeradorRelGerDAV.h"

#include "base/dates/CFChaveComposta.h"
#include "base/money/Moeda.h"
#include "base/text/Campos.h"
#include "base/text/Formata.h"
#include "base/text/LinhasRelatorio.h"
#include "base/text/Texto.h"
#include "data/access/CFBufferDados.h"
#include "data/records/cadastro/CFDadosEquipamento.h"
#include "data/records/cadastro/CFDadosMarcaModelo.h"
#include "data/records/produto/CFDadosProdutoServico.h"
#include "data/records/produto/LeituraProduto.h"
#include "data/records/pvdav/CFDadosCupomNaoFiscal.h"
#include "data/records/pvdav/CFDadosPVDAVItem.h"
#include "fiscal/paf/Leituras.h"
#include "fiscal/paf/TextosRelatorios.h"

using namespace TextoRelatorio;

namespace {

// Shared by the heading and the list of earlier orders, so that a number looks the same in both
// places.
std::string NumeroDAV(int64_t numero) {
    return FormataInteiroCampo(numero, 13, true);
}

// Fills the printer's width, so it needs no line end.
std::string GetLinhaItem(std::string_view nome, std::string_view quantidade, std::string_view valor, bool cancelado) {
    // The right part is composed first because the name gets whatever width it leaves. The name is
    // cut by the length of the cancellation mark before the mark is appended, so a long name loses
    // its own ending and not the mark. With 30 columns left and a mark of 12, the name keeps at
    // most 18.
    const std::string direita = Formata(QuantidadeEValor, quantidade, valor);
    const int largura = kColunasRelatorio - static_cast<int>(direita.size());
    const std::string_view marca = cancelado ? ItemCancelado : "";
    return FormataTextoCampo(Esquerda(nome, largura - std::ssize(marca)).append(marca), largura) + direita;
}

// Cancellation is one bit of the situation, so it is tested with a mask and the other bits do not
// disturb it.
std::string GetLinhaItem(const CCFDadosCupomNaoFiscalItem& item) {
    return GetLinhaItem(item.GetNome(), FormataValorLargura(item.GetQuantidade(), 4, 8),
                        FormataValorLargura(item.GetValorFinal(), 2, 10),
                        (item.GetSituacaoItem() & SituacaoItemPVDAV::CancelamentoGravado) != 0);
}

void AdicionaItens(const CCFDadosCupomNaoFiscal& documento, CCFGeradorRelGer::Trechos* trechos) {
    trechos->push_back(CentralizaLinha(TituloItens, '-'));
    // The column titles go through the same function as the items, which keeps them above their
    // columns.
    trechos->push_back(GetLinhaItem("DESCRIÇÃO", "QTD", "VLR TOTAL", false));
    trechos->push_back(GeraLinhaSeparadora());
    // Cancelled items are listed too, with their mark; the totals below are the document's own
    // figures and are not added up here.
    for (const CCFDadosCupomNaoFiscalItem& item : documento.GetRefListaCupomNaoFiscalItem())
        trechos->push_back(GetLinhaItem(item));
    trechos->push_back(GeraLinhaSeparadora());
    trechos->push_back(Formata("Descontos: %s%s", FormataValorDecimais(documento.GetVlrDescontos(), 2), kFimDeLinha));
    trechos->push_back(Formata("Total: %s%s", FormataValorDecimais(documento.GetVlrTotalAPagar(), 2), kFimDeLinha));
    trechos->push_back(QuebraTextoLinhas(AvisoAutenticacao));
}

}  // namespace

// The document must not be null, as it is dereferenced unchecked.
bool CCFGeradorRelGerDAV::GerarRelatorio(const CCFDadosCupomNaoFiscal* documento, Trechos* trechos) {
    *trechos = {
        QuebraTextoLinhas(AvisoNaoFiscal).append(kFimDeLinha),
        CentralizaLinha(documento->GetTitulo(), '-'),
        Formata(CabecalhoDAV, documento->GetEhDAVOS() ? CurtoDAVOS : CurtoDAV,
                NumeroDAV(documento->GetNumeroSequencial()), kFimDeLinha, documento->GetNomeCliente(), kFimDeLinha,
                documento->GetCPFCNPJCliente(), kFimDeLinha),
    };
    if (documento->GetEhDAVOS() && !AdicionaInformacoesDAVOS(documento->GetInfoOS(), trechos))
        return false;
    // A document without items gets no table, no totals and no authentication notice, and the
    // report still succeeds.
    if (documento->GetQuantidadeCupomNaoFiscalItem() != 0)
        AdicionaItens(*documento, trechos);
    return true;
}

bool CCFGeradorRelGerDAV::AdicionaInformacoesDAVOS(const CCFDadosPVDAVInfoOS& info, Trechos* trechos) {
    const _REG_CF_PVDAV_INFOOSPS& reg = info.GetDados();
    trechos->push_back(CentralizaLinha(TituloObjetoConserto, '-'));
    std::string marca, modelo, descricao;
    // A missing brand or model is no failure, since LeMarcaModelo accepts a reference of 0; what
    // stops the report is a read that fails.
    if (!LeMarcaModelo(reg.ulPonteiroMarca, &marca) || !LeMarcaModelo(reg.ulPonteiroModelo, &modelo))
        return false;

    // A vehicle is described by the plate, year and Renavam in the order's own record, while other
    // objects need a description read from another record.
    if (reg.ucTipoItemConserto == TipoItemConserto::Veiculo) {
        trechos->push_back(Formata(ObjetoVeiculo, reg.szPlaca, kFimDeLinha, reg.usAno, kFimDeLinha, marca, kFimDeLinha,
                                   modelo, kFimDeLinha, reg.szRenavam, kFimDeLinha));
    } else {
        if (!LeDescricaoObjeto(info, &descricao))
            return false;
        trechos->push_back(Formata(ObjetoArtigo, descricao, kFimDeLinha, marca, kFimDeLinha, modelo, kFimDeLinha,
                                   reg.szNumeroSerie, kFimDeLinha));
    }
    // A key of month or position 0 names no earlier order.
    return !CCFChaveComposta::EhValida(reg.ulChaveCompostaSubstituido) ||
           AdicionaDAVsAnteriores(reg.ulChaveCompostaSubstituido, trechos);
}

bool CCFGeradorRelGerDAV::AdicionaDAVsAnteriores(uint64_t chave, Trechos* trechos) {
    trechos->push_back(CentralizaLinha(TituloDAVsAnteriores, '-'));
    // The title is already in the list at this point, so a search that succeeds with no numbers
    // leaves the title alone.
    CCFArray<uint64_t> numeros;
    if (!FoiAtendida(*GetConexoes(), GetConexoes()->BuscaListaDAVsSubstituidos(chave, &numeros)))
        return false;
    for (const uint64_t numero : numeros) {
        trechos->push_back(NumeroDAV(static_cast<int64_t>(numero)));
        // A number does not fill the printer's width, unlike an item line, so it needs its own
        // line end.
        trechos->emplace_back(kFimDeLinha);
    }
    return true;
}

bool CCFGeradorRelGerDAV::LeMarcaModelo(uint32_t ponteiro, std::string* descricao) {
    CCFDadosMarcaModelo dados;
    // Reference 0 means nothing was chosen: the read is skipped and the description comes from the
    // untouched record.
    if (ponteiro != 0 && Failed(GetConexoes()->LeMarcaModelo(ponteiro, &dados)))
        return false;
    *descricao = dados.GetDescricao();
    return true;
}

bool CCFGeradorRelGerDAV::LeDescricaoObjeto(const CCFDadosPVDAVInfoOS& info, std::string* descricao) {
    const _REG_CF_PVDAV_INFOOSPS& reg = info.GetDados();
    // Equipment without a reference falls through to the product. With type Equipamento, equipment
    // 0 and product 57, product 57 gives the name. When both are 0 the caller's string stays as it
    // was and the result is still true.
    if (reg.ucTipoItemConserto == TipoItemConserto::Equipamento && reg.ulPonteiroEquipamento != 0) {
        CCFDadosEquipamento equipamento;
        if (Failed(GetConexoes()->LeEquipamento(reg.ulPonteiroEquipamento, &equipamento)))
            return false;
        *descricao = equipamento.GetDescricao();
    } else if (reg.ulPonteiroProdutoChave != 0) {
        CCFDadosProdutoServico produto;
        if (Failed(
                GetConexoes()->LeBufferProdutoServico(reg.ulPonteiroProdutoChave, &produto, LeituraProduto::Cabecalho)))
            return false;
        *descricao = produto.GetNomeProdutoServico();
    }
    return true;
}
