// Pre-sales and service orders that the ERP hands over and reads back.

#include <set>

#include "base/Codigos.h"
#include "base/money/Moeda.h"
#include "data/access/CFBufferDados.h"
#include "data/records/cadastro/CFDadosMarcaModelo.h"
#include "data/records/mestre/CFDadosMestre.h"
#include "data/records/mestre/CFDadosMestreFilial.h"
#include "data/records/mestre/LeituraMestre.h"
#include "data/records/pvdav/ConsultaPVDAV.h"
#include "data/records/pvdav/SituacaoPVDAV.h"
#include "data/services/integracao/MsgIntegracao.h"
#include "data/services/integracao/PonteirosTalvo.h"
#include "data/services/integracao/ServidorIntegracao.h"
#include "erp/records/CFDonoERP.h"
#include "rules/CodigosVenda.h"
#include "rules/MsgVenda.h"
#include "rules/pvdav/CFTrataDadosDAVOS.h"
#include "rules/pvdav/CFTrataDadosPV.h"

namespace {

using Documento = REG_DF_PVDAV_V08;
using Item = REG_DF_PVDAV_ITEM_V08;
using Consistencia = REG_DF_RETORNO_CONSISTE_PVDAV_V09;

uint8_t TipoDoItem(const Item& item) {
    return item.EhServico ? TipoProdutoServico::Servico : TipoProdutoServico::Produto;
}

// The record comes from outside, and may promise a part that it lacks.
HRESULT VerificaPartes(const Documento& de) {
    // The lot count serves as a flag here: when it is not zero, RegToDados reads the one record
    // behind Lote.
    const auto semLote = [](const Item& item) { return item.QuantidadeLotes != 0 && item.Lote == nullptr; };
    // The order of the tests matters: the null list is caught before any_of walks the items. A
    // null pointer with a count of zero is fine.
    const bool falta = (de.EhOrdemServico && de.InfoOS == nullptr) ||
                       (de.QuantidadeItens != 0 && de.ListaItens == nullptr) ||
                       (de.QuantidadeParcelas != 0 && de.ListaParcelas == nullptr) ||
                       std::ranges::any_of(LeLista(de, &Documento::ListaItens), semLote);
    return falta ? E_INVALIDARG : S_OK;
}

// Gives the document the positions of the registers that the header names; 0 for one that was not imported.
HRESULT TraduzCadastros(const Documento& de, _REG_CF_PVDAVPS& pv, CPonteirosTalvo& ponteiros) {
    using namespace TipoProdutoServico;
    // A failure here means that the lookup itself failed. A register that was not imported leaves
    // 0 and the translation goes on, so the callers decide what a 0 means: the consistency check
    // reports it, and the import stops by itself only for the customer.
    CF_RETORNA_SE_FALHA(ponteiros.GetPonteiroFilialCF(de.PonteiroFilial, pv.ulPonteiroFilial));
    CF_RETORNA_SE_FALHA(
        ponteiros.GetPonteiroTabelaPrecoCF(Produto, de.PonteiroTabelaPrecoProduto, pv.ulPonteiroTabelaPrecoProduto));
    CF_RETORNA_SE_FALHA(
        ponteiros.GetPonteiroTabelaPrecoCF(Servico, de.PonteiroTabelaPrecoServico, pv.ulPonteiroTabelaPrecoServico));
    CF_RETORNA_SE_FALHA(ponteiros.GetPonteiroVendedorCF(de.PonteiroVendedor, pv.ulPonteiroVendedor));
    CF_RETORNA_SE_FALHA(ponteiros.GetPonteiroClienteCF(de.PonteiroCliente, pv.ulPonteiroCliente));
    CF_RETORNA_SE_FALHA(ponteiros.GetPonteiroFormaPagtoCF(de.PonteiroFormaPagto, pv.ulPonteiroFormaPagto));
    return ponteiros.GetPonteiroCondicaoPagtoCF(de.PonteiroCondicaoPagto, pv.ulPonteiroCondicaoPagto);
}

HRESULT RegToDados(const REG_DF_PVDAV_INFO_OS_V08& de, _REG_CF_PVDAV_INFOOSPS& os, CPonteirosTalvo& ponteiros) {
    // The assignment resets the whole record, so callers may pass one that was never initialised.
    // The import and the consistency check both come through here and therefore translate in the
    // same way.
    os = {.usAno = de.Ano, .ucTipoItemConserto = de.TipoItemConserto};
    CopiaCampo(os.szNumeroSerie, de.NumeroSerie);
    CopiaCampo(os.szPlaca, de.Placa);
    CopiaCampo(os.szRenavam, de.Renavam);
    CF_RETORNA_SE_FALHA(ponteiros.GetPonteiroEquipamentoCF(de.PonteiroEquipamento, os.ulPonteiroEquipamento));
    // A product is found by its pointer together with its grade, so the same product in another
    // grade may be missing.
    CF_RETORNA_SE_FALHA(ponteiros.GetPonteiroProdutoServicoCF(TipoProdutoServico::Produto, de.PonteiroProduto, de.Grade,
                                                              os.ulPonteiroProdutoChave));
    CF_RETORNA_SE_FALHA(
        ponteiros.GetPonteiroMarcaModeloCF(TipoMarcaModelo::Marca, de.PonteiroMarca, os.ulPonteiroMarca));
    return ponteiros.GetPonteiroMarcaModeloCF(TipoMarcaModelo::Modelo, de.PonteiroModelo, os.ulPonteiroModelo);
}

HRESULT RegToDados(const Item& de, CCFDadosPVDAVItem& item, CPonteirosTalvo& ponteiros) {
    _REG_CF_PVDAV_ITEMPS& reg = item.GetDados();
    // Only the discount is brought to the cent; the unit price and the IPI go in as given. The
    // same rounded discount is stored as the calculated and as the typed one, with the type set to
    // a value, so that the two agree.
    reg = {.vQuantidade = de.Quantidade,
           .vVlrUnitario = de.VlrUnitario,
           .vVlrDescontoUnitario = ArredondaCentavos(de.VlrDescontoUnitario),
           .vVlrUnitarioIPI = de.VlrUnitarioIPI,
           .vDescontoUnitarioDigitado = ArredondaCentavos(de.VlrDescontoUnitario),
           .cTipoDescontoDigitado = TipoDesconto::Valor,
           .cTipoProdutoServico = TipoDoItem(de)};
    // The ERP may leave the complement null, which becomes an empty text.
    item.SetComplemento(de.Complemento != nullptr ? de.Complemento : "");
    if (de.QuantidadeLotes != 0) {
        CCFDadosPVDAVItemLote lote;
        lote.GetDados() = {.vPIUnitario = de.Lote->PIUnitario,
                           .ulPonteiroTalvoControleFCI = de.Lote->PonteiroControleFCI,
                           .ulPonteiroLocalArmazenagem = de.Lote->PonteiroLocalArmazenagem,
                           .ulPonteiroLoteES = de.Lote->PonteiroLoteES,
                           .ulPonteiroVolumeES = de.Lote->PonteiroVolumeES,
                           .ulPonteiroForLote = de.Lote->PonteiroForLote,
                           .cTipoProducao = de.Lote->TipoProducao,
                           .ucConteudoImportado = de.Lote->ConteudoImportado};
        item.AdicionaLote(lote);
    }
    // The two pointers are written last, through the reference into the item, since the assignment
    // above would have cleared them. Either may come back as 0 when the register was not imported.
    CF_RETORNA_SE_FALHA(ponteiros.GetPonteiroProdutoServicoCF(TipoDoItem(de), de.PonteiroProdutoServico, de.Grade,
                                                              reg.ulPonteiroProdutoServicoChave));
    return ponteiros.GetPonteiroTabelaPrecoCF(TipoDoItem(de), de.PonteiroTabelaPreco, reg.ulPonteiroTabelaPreco);
}

// ---- Consistency

uint32_t SeFalta(uint32_t talvo, uint32_t local, uint32_t cadastro) {
    // Gives the register's flag only when the ERP names something that has no local position. With
    // talvo 15 and local 0 the flag comes back; with talvo 15 and local 7, or with talvo 0, the
    // result is 0 and changes nothing in the union.
    return talvo != 0 && local == 0 ? cadastro : 0;
}

// Lists each missing product once, in the order in which the document first names it. A missing
// product is a result and not an error; only a failed lookup returns early.
HRESULT ConsisteRegistroPVDAVItem(const Documento& de, Consistencia& retorno, CPonteirosTalvo& ponteiros) {
    std::set<REG_DF_PRODUTO_AUSENTE_V09> vistos;
    std::vector<REG_DF_PRODUTO_AUSENTE_V09> ausentes;
    for (const Item& item : LeLista(de, &Documento::ListaItens)) {
        // Pointer, grade and kind together tell products apart. If the items are 10 in grade 1, 10
        // in grade 1 again and 10 in grade 2, and none was imported, there are two lookups and two
        // entries in the list.
        const REG_DF_PRODUTO_AUSENTE_V09 produto{item.PonteiroProdutoServico, item.Grade, item.EhServico != 0};
        // Items without a product pointer are not reported, and a repeated one is skipped before
        // it costs another lookup.
        if (item.PonteiroProdutoServico == 0 || !vistos.insert(produto).second)
            continue;
        uint32_t local = 0;
        CF_RETORNA_SE_FALHA(
            ponteiros.GetPonteiroProdutoServicoCF(TipoDoItem(item), item.PonteiroProdutoServico, item.Grade, local));
        if (local == 0)
            ausentes.push_back(produto);
    }
    if (!ausentes.empty())
        retorno.Ausentes |= CadastroAusente::Item;
    // This also runs when nothing is missing, with a size of zero, so the count and the list in
    // the answer are set on both paths.
    std::ranges::copy(ausentes, AlocaListaERP(ausentes.size(), retorno.Quantidade, retorno.Lista));
    return S_OK;
}

HRESULT ConsisteRegistroPVDAVInfoOS(const REG_DF_PVDAV_INFO_OS_V08& de, Consistencia& retorno,
                                    CPonteirosTalvo& ponteiros) {
    _REG_CF_PVDAV_INFOOSPS os;
    CF_RETORNA_SE_FALHA(RegToDados(de, os, ponteiros));
    // The flags are added to those that the header and the items have already put in the answer; a
    // plain assignment would lose them.
    retorno.Ausentes |= SeFalta(de.PonteiroProduto, os.ulPonteiroProdutoChave, CadastroAusente::ProdutoConserto) |
                        SeFalta(de.PonteiroEquipamento, os.ulPonteiroEquipamento, CadastroAusente::Equipamento) |
                        SeFalta(de.PonteiroMarca, os.ulPonteiroMarca, CadastroAusente::Marca) |
                        SeFalta(de.PonteiroModelo, os.ulPonteiroModelo, CadastroAusente::Modelo);
    return S_OK;
}

// ---- Import

// Why the rules said no.
HRESULT Recusa(CCFTrataDadosPVDAV& regras) {
    // A rule's own error code comes first. The HRESULT is passed on only when there is no code and
    // it tells of a failure, so that a failed access is not reported as a refusal. The error is
    // the connection's last one, so read it before making further calls on that connection.
    const CCFDadosErro& erro = *regras.GetConexoes()->GetUltimoErro();
    return erro.GetCodigoErro() == 0 && Failed(erro.GetHr()) ? erro.GetHr() : Falha(erro.GetCodigoErro());
}

// Fills in what the ERP left open, from the branch's settings or the company's.
HRESULT EscolhePagamento(const Documento& de, _REG_CF_PVDAVPS& pv, CCFBufferDados& acesso) {
    CCFDadosMestre mestre;
    CF_RETORNA_SE_FALHA(acesso.LeBufferMestre(&mestre));
    CCFDadosMestreFilial filial;
    // Without a branch nothing is read, and the flag below comes from the branch record as it was
    // constructed.
    if (pv.ulPonteiroFilial != 0)
        CF_RETORNA_SE_FALHA(acesso.LeBufferMestreFilial(pv.ulPonteiroFilial, &filial, LeituraMestreFilial::Basica));
    // One flag decides the source for both defaults, but each is filled in by itself: the ERP may
    // name the condition and leave only the form open.
    const bool daFilial = filial.GetDados().ucUtilizaPagamentoDiferenciado;
    // The test looks at what the ERP sent, not at the translated pointer. A condition that was
    // named but not imported stays 0 instead of being quietly replaced by the default.
    if (de.PonteiroCondicaoPagto == 0)
        pv.ulPonteiroCondicaoPagto = daFilial ? filial.GetPonteiroCondicaoPagto() : mestre.GetPonteiroCondicaoPagto();
    if (de.PonteiroFormaPagto == 0)
        pv.ulPonteiroFormaPagto = daFilial ? filial.GetPonteiroFormaPagto() : mestre.GetPonteiroFormaPagto();
    return S_OK;
}

// The condition's instalments were cut for the amount that its own discount or surcharge gave. Where the ERP's amounts
// differ, each instalment keeps its share of the whole, at the cent as the condition rounds, and the last that stays
// positive takes what the rounding leaves, so that they add up to the amount to pay. An amount too small for as many
// instalments of a cent leaves the last without value, which the rules refuse.
void AjustaParcelas(CCFDadosPVDAV& pv) {
    CCFArray<CCFDadosPVDAVParcela>& parcelas = *pv.GetPtrListaParcela();
    CURRENCY antes = 0;
    for (const CCFDadosPVDAVParcela& parcela : parcelas)
        antes += parcela.GetVlrParcela();
    const CURRENCY total = pv.GetVlrTotalAPagar();
    // Equal sums need no change. A sum of zero, which an empty list also gives, would be a
    // division by zero below, and a negative amount has no sensible shares.
    if (antes == total || antes <= 0 || total <= 0)
        return;
    CURRENCY soma = 0;
    for (CCFDadosPVDAVParcela& parcela : parcelas) {
        // The product of two amounts may not fit in 64 bits, hence the wider type. Multiplying
        // before dividing keeps the precision of the share.
        const __int128 parte = static_cast<__int128>(parcela.GetVlrParcela()) * total;
        parcela.SetVlrParcela(ArredondaCentavosPar(static_cast<CURRENCY>(parte / antes)));
        soma += parcela.GetVlrParcela();
    }
    // Take instalments of 33.33, 33.33 and 33.34 with a new total of 90.00. The shares round to
    // 30.00, 30.00 and 30.01, which is 90.01, so the remainder is -0.01 and the last becomes
    // 30.00.
    const CURRENCY resto = total - soma;
    int64_t recebe = parcelas.GetSize() - 1;
    // The search runs from the end for an instalment that can bear the remainder. With 0.02 to
    // split over three equal ones, each rounds to 0.01 and the remainder is -0.01; none would stay
    // positive, so the last keeps the role and ends at 0.
    for (int64_t i = recebe; i >= 0; --i) {
        if (parcelas[i].GetVlrParcela() + resto > 0) {
            recebe = i;
            break;
        }
    }
    if (recebe >= 0)
        parcelas[recebe].SetVlrParcela(parcelas[recebe].GetVlrParcela() + resto);
}

// The ERP's own discount, surcharge and instalments hold over those that the condition gives. Its instalments are
// taken only as many as the condition makes and adding up to the amount to pay, since the customer would otherwise be
// billed for another amount than the document's.
void AplicaPagamento(const Documento& de, uint32_t condicao, CCFDadosPVDAV& pv, CCFTrataDadosPVDAV& regras) {
    // This comes first because it sets up the condition's instalments and amounts; the lines below
    // then put the ERP's amounts over them.
    regras.AtualizaCondicaoPagto(condicao, &pv);
    _REG_CF_PVDAVPS& reg = pv.GetDados();
    reg.vVlrAcrescimosCondicaoPagto = ArredondaCentavos(de.VlrAcrescimosCondicaoPagto);
    reg.vVlrDescontoCondicaoPgto = ArredondaCentavos(de.VlrDescontoCondicaoPgto);
    // The total is worked out again after the two amounts were replaced, and before
    // AjustaParcelas, which fits the instalments to it. Items of 200.00 with item discounts of
    // 10.00, a special discount of 5.00 and a surcharge of 3.00 give 188.00.
    reg.vVlrTotalAPagar = reg.vVlrTotalItens - reg.vVlrTotalDescontoItens - reg.vVlrDescontoEspecial +
                          reg.vVlrAcrescimosCondicaoPagto - reg.vVlrDescontoCondicaoPgto;
    // Done before the ERP's instalments are looked at, so that each early return below leaves
    // instalments already fitted to the total.
    AjustaParcelas(pv);
    const auto dadas = LeLista(de, &Documento::ListaParcelas);
    // The equal count also keeps the pointer that walks the ERP's list below within its bounds.
    if (dadas.size() != static_cast<size_t>(pv.GetQuantidadeParcela()))
        return;
    CURRENCY soma = 0;
    // The sum uses rounded values because those are what gets stored. Three instalments of 33.333
    // count as 99.99 and are not taken for a total of 100.00.
    for (const REG_DF_PVDAV_PARCELA_V08& dada : dadas)
        soma += ArredondaCentavos(dada.VlrParcela);
    if (soma != reg.vVlrTotalAPagar)
        return;
    const REG_DF_PVDAV_PARCELA_V08* dada = dadas.data();
    // Only the due date and the amount are replaced; whatever else the condition put in the
    // instalment stays.
    for (CCFDadosPVDAVParcela& parcela : *pv.GetPtrListaParcela()) {
        parcela.SetDataVencimento(dada->DataVencimento);
        parcela.SetVlrParcela(ArredondaCentavos(dada->VlrParcela));
        ++dada;
    }
}

// Builds the document in a fixed order: header, items, payment, then the service order's data. The
// amounts are checked first, before any lookup, and after rounding, so a discount of -0.004 counts
// as zero and passes.
HRESULT RegToDados(CCFTrataDadosPVDAV& regras, const Documento& de, CCFDadosPVDAV& pv) {
    // A negative discount would be a surcharge under its name, and a negative surcharge a discount.
    if (ArredondaCentavos(de.VlrDescontoEspecial) < 0 || ArredondaCentavos(de.VlrDescontoCondicaoPgto) < 0)
        return Falha(Msg::DescontoNegativo);
    if (ArredondaCentavos(de.VlrAcrescimosCondicaoPagto) < 0)
        return Falha(Msg::AcrescimoNegativo);
    CPonteirosTalvo ponteiros(*regras.GetConexoes());
    // The three fields that say who generated the document are what LePvDavFromQuemGerou later
    // searches by.
    _REG_CF_PVDAVPS cabecalho{.vVlrDescontoEspecial = ArredondaCentavos(de.VlrDescontoEspecial),
                              .vDescontoEspecialDigitado = ArredondaCentavos(de.VlrDescontoEspecial),
                              .ulPonteiroQuemGerou = de.PonteiroQuemGerou,
                              .ulMesAnoQuemGerou = de.MesAnoQuemGerou,
                              .cModuloQuemGerou = de.ModuloQuemGerou,
                              .cTipoPVDAV = de.EhOrdemServico ? TipoPVDAV::DAVOS : TipoPVDAV::PreVenda,
                              .cTipoDescontoDigitado = TipoDesconto::Valor,
                              .cSituacao = SituacaoPVDAV::Aberto};
    CF_RETORNA_SE_FALHA(TraduzCadastros(de, cabecalho, ponteiros));
    // A document without a customer is accepted, but one whose customer was not imported is
    // refused, as it would otherwise be saved as if it had none.
    if (de.PonteiroCliente != 0 && cabecalho.ulPonteiroCliente == 0)
        return Falha(Msg::ClienteNaoImportado);
    CF_RETORNA_SE_FALHA(EscolhePagamento(de, cabecalho, *regras.GetConexoes()));
    // The header goes in whole, so it must come before the items: assigned later, it would
    // overwrite the totals that the payment step reads from the same record.
    pv.GetDados() = cabecalho;

    for (const Item& dado : LeLista(de, &Documento::ListaItens)) {
        CCFDadosPVDAVItem item;
        CF_RETORNA_SE_FALHA(RegToDados(dado, item, ponteiros));
        if (!regras.InsereItemPVDAV(&pv, &item, false, false))
            return Recusa(regras);
    }
    // Each item has dropped the payment.
    AplicaPagamento(de, cabecalho.ulPonteiroCondicaoPagto, pv, regras);
    // Restored from the local header for the same reason as the condition.
    pv.SetPonteiroFormaPagto(cabecalho.ulPonteiroFormaPagto);

    if (de.EhOrdemServico) {
        CCFDadosPVDAVInfoOS os;
        // InfoOS is followed without a test; VerificaPartes has already refused a service order
        // that lacks it.
        CF_RETORNA_SE_FALHA(RegToDados(*de.InfoOS, os.GetDados(), ponteiros));
        pv.AdicionaInfoOS(os);
    }
    return S_OK;
}

// The common path of both kinds of document; the caller's rules object makes the difference.
// VerificaPartes must run first, since the conversion follows the record's pointers. The reference
// is written only after the save was accepted, so on a failure it keeps the 0 that the callers
// gave it.
HRESULT GravaDocumento(CCFTrataDadosPVDAV& regras, const Documento& de, uint32_t* referencia) {
    CF_RETORNA_SE_FALHA(VerificaPartes(de));
    CCFDadosPVDAV pv;
    CF_RETORNA_SE_FALHA(RegToDados(regras, de, pv));
    if (!regras.ValidarGravacao(&pv))
        return Recusa(regras);
    uint64_t chave = 0;
    uint32_t retorno = 0;
    // A save can fail in two ways: through the returned HRESULT, or by a refusal that leaves the
    // HRESULT good and shows only in FoiRecusada. Both must be tested before the key is used.
    CF_RETORNA_SE_FALHA(regras.GetConexoes()->GravaPVDAV(0, &pv, &chave, &retorno));
    if (regras.GetConexoes()->FoiRecusada())
        return Recusa(regras);
    *referencia = ReferenciaDoPVDAV(chave);
    return S_OK;
}

}  // namespace

// Tells the ERP which registers it must send before the document can be imported, without saving
// anything. Missing registers come back as flags in the answer with S_OK; a failure means that the
// check itself could not be made.
HRESULT CServidorIntegracao::ConsisteRegistroPVDAV(const Documento& documento, Consistencia* retorno) {
    *retorno = {};
    CF_RETORNA_SE_FALHA(VerificaPartes(documento));
    CPonteirosTalvo ponteiros(*GetConexoes());
    _REG_CF_PVDAVPS pv{};
    CF_RETORNA_SE_FALHA(TraduzCadastros(documento, pv, ponteiros));
    using namespace CadastroAusente;
    // This is an assignment, so it has to stay ahead of the item and service order checks, which
    // add their flags to it. A missing branch and a missing customer give both flags at once.
    retorno->Ausentes =
        SeFalta(documento.PonteiroFilial, pv.ulPonteiroFilial, Filial) |
        SeFalta(documento.PonteiroTabelaPrecoProduto, pv.ulPonteiroTabelaPrecoProduto, TabelaPrecoProduto) |
        SeFalta(documento.PonteiroTabelaPrecoServico, pv.ulPonteiroTabelaPrecoServico, TabelaPrecoServico) |
        SeFalta(documento.PonteiroVendedor, pv.ulPonteiroVendedor, Vendedor) |
        SeFalta(documento.PonteiroCliente, pv.ulPonteiroCliente, Cliente) |
        SeFalta(documento.PonteiroFormaPagto, pv.ulPonteiroFormaPagto, FormaPagto) |
        SeFalta(documento.PonteiroCondicaoPagto, pv.ulPonteiroCondicaoPagto, CondicaoPagto);
    CF_RETORNA_SE_FALHA(ConsisteRegistroPVDAVItem(documento, *retorno, ponteiros));
    return documento.EhOrdemServico ? ConsisteRegistroPVDAVInfoOS(*documento.InfoOS, *retorno, ponteiros) : S_OK;
}

HRESULT CServidorIntegracao::GravaPreVenda(const Documento& documento, uint32_t* referencia) {
    *referencia = 0;
    CCFTrataDadosPV regras;
    // The rules are prepared before GravaDocumento, which takes its connection from them.
    CF_RETORNA_SE_FALHA(Prepara(regras));
    return GravaDocumento(regras, documento, referencia);
}

HRESULT CServidorIntegracao::GravaOrdemServico(const Documento& documento, uint32_t* referencia) {
    *referencia = 0;
    CCFTrataDadosDAVOS regras;
    CF_RETORNA_SE_FALHA(Prepara(regras));
    return GravaDocumento(regras, documento, referencia);
}

// Turns the reference that a save returned back into the document's key, the reverse of
// ReferenciaDoPVDAV.
HRESULT CServidorIntegracao::LePvDavFromChave(uint32_t referencia, Documento* documento, uint16_t tipoLeitura) {
    return LePVDAV(ChaveDoPVDAV(referencia), documento, tipoLeitura);
}

HRESULT CServidorIntegracao::LePvDavFromQuemGerou(const REG_DF_QUEM_GEROU& origem, Documento* documento,
                                                  uint16_t tipoLeitura) {
    *documento = {};
    // A filter of zeros would find everybody's documents.
    if (origem.Ponteiro == 0 && origem.MesAno == 0 && origem.Modulo == 0)
        return S_OK;
    CCFDono<_REG_CF_LISTA_CHAVE_COMPOSTAPS> chaves;
    // The origin alone does not tell the kind of document, so the search covers all three.
    CF_RETORNA_SE_FALHA(
        GetConexoes()->BuscaPonteirosPVDAV({.ulPonteiroQuemGerou = origem.Ponteiro,
                                            .ulMesAnoQuemGerou = origem.MesAno,
                                            .cModuloQuemGerou = origem.Modulo,
                                            .cTipoPVDAV = TipoPVDAV::PreVenda | TipoPVDAV::DAV | TipoPVDAV::DAVOS},
                                           &chaves));
    // When several documents share the origin, the last key of the list is read. Finding none is
    // not an error: the caller gets S_OK and a cleared document.
    return chaves.ulQuantidade != 0 ? LePVDAV(chaves.pLista[chaves.ulQuantidade - 1], documento, tipoLeitura) : S_OK;
}
