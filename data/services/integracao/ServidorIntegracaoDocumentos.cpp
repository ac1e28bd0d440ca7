// Coupons, daily summaries and pre-sales on their way to the ERP's books, and the ERP's own queries of coupons.

#include "base/Codigos.h"
#include "data/access/CFBufferDados.h"
#include "data/records/cupom/CFDadosCupom.h"
#include "data/records/cupom/ConsultaCupom.h"
#include "data/records/cupom/StatusIntegracaoCupom.h"
#include "data/records/maparesumo/ConsultaMapaResumo.h"
#include "data/records/maparesumo/StatusIntegracaoMapaResumo.h"
#include "data/records/pvdav/CFDadosPVDAV.h"
#include "data/records/pvdav/ConsultaPVDAV.h"
#include "data/services/integracao/ConversaoDocumentos.h"
#include "data/services/integracao/ServidorIntegracao.h"
#include "erp/records/CFDonoERP.h"

namespace {

using ListaErros = _REG_CF_LISTA_INTEGRACAO_ERROPS;
using Erro = _REG_CF_INTEGRACAO_ERROPS;

// What the ERP's books need of a coupon.
constexpr uint32_t kLeituraIntegracao =
    LeituraCupom::Cabecalho | LeituraCupom::Itens | LeituraCupom::Lotes | LeituraCupom::Pagamentos |
    LeituraCupom::Parcelas | LeituraCupom::FormasPagamento | LeituraCupom::IndicesParcela | LeituraCupom::TEF |
    LeituraCupom::Cheques | LeituraCupom::DadosCliente | LeituraCupom::NotaFiscal | LeituraCupom::MD5Emissor;

// The sales that went through a printer, and so are in its daily summary.
constexpr uint8_t kOrigensDaImpressora =
    OrigemVenda::Caixa | OrigemVenda::PreVenda | OrigemVenda::DAV | OrigemVenda::DAVOS | OrigemVenda::NotaManual;

// What the ERP says to one call.
struct Resposta {
    // Filled by the library during one call; Entrega copies the contents into the caller's list,
    // which gets its own entries.
    CCFDonoERP<REG_DFCF_INTEGRACAO_LISTA_ERRO> queixas;
    CCFDadosErro erro;

    // The result of the operation.
    HRESULT Entrega(ListaErros* erros) {
        // The caller's list is allocated at full size first and then filled through a moving
        // pointer, one entry for each complaint and in the same order.
        const auto recebidas = LeLista(*queixas.Get(), &REG_DFCF_INTEGRACAO_LISTA_ERRO::Lista);
        Erro* destino = AlocaLista(*erros, &ListaErros::pLista, recebidas.size()).data();
        for (const REG_DFCF_INTEGRACAO_ERRO& queixa : recebidas) {
            *destino = {.ulCodigoErro = queixa.CodigoErro,
                        .lCodigoHr = queixa.Resultado,
                        .cTipoErro = queixa.TipoErro,
                        .cModuloIntegracao = queixa.ModuloIntegracao};
            // The text has to be set after the assignment above, which replaces the whole entry,
            // and the pointer moves on only once both are done.
            DefineTexto(*destino++, &Erro::pMensagem, queixa.Mensagem != nullptr ? queixa.Mensagem : "");
        }
        // Complaints outrank the error. Two complaints give S_OK even if `erro` holds a failure,
        // and the caller finds them in the list; with no complaint the result in `erro` is
        // returned, so a call that failed silently stays a failure.
        return recebidas.empty() ? erro.GetHr() : S_OK;
    }
};

// Copies the plain fields and turns the ERP's keys into positions. A key that was never imported
// comes out as 0 without a failure, the same as a key that the ERP left out, so the caller has to
// ask TudoFoiImportado before it searches with the result.
HRESULT TraduzFiltro(const REG_DF_FILTRO_CUPOM_V08& de, _REG_CF_FILTRO_CUPOMPS& filtro, CPonteirosTalvo ponteiros) {
    filtro = {.ulPosicao = de.Posicao,
              .ulDataPosicao = de.DataPosicao,
              .ulNumeroCOOInicial = de.NumeroCOOInicial,
              .ulNumeroCOOFinal = de.NumeroCOOFinal,
              .ulDataMovimentacaoInicial = de.DataMovimentacaoInicial,
              .ulDataMovimentacaoFinal = de.DataMovimentacaoFinal,
              .ulDataEmissaoInicial = de.DataEmissaoInicial,
              .ulDataEmissaoFinal = de.DataEmissaoFinal,
              .cSituacao = de.Situacao,
              .cTipoOrigem = de.TipoOrigem,
              .ucDesconsiderarUsuarioFiliais = 1};
    CF_RETORNA_SE_FALHA(ponteiros.GetPonteiroEmissorCF(de.PonteiroECF, filtro.ulPonteiroEmissorECF));
    CF_RETORNA_SE_FALHA(ponteiros.GetPonteiroClienteCF(de.PonteiroCliente, filtro.ulPonteiroCliente));
    CF_RETORNA_SE_FALHA(ponteiros.GetPonteiroVendedorCF(de.PonteiroVendedor, filtro.ulPonteiroVendedor));
    CF_RETORNA_SE_FALHA(ponteiros.GetPonteiroFilialCF(de.PonteiroFilial, filtro.ulPonteiroFilial));
    // A product is found by its key and grade together; a service, below, passes an empty grade.
    CF_RETORNA_SE_FALHA(ponteiros.GetPonteiroProdutoServicoCF(TipoProdutoServico::Produto, de.PonteiroProduto, de.Grade,
                                                              filtro.ulPonteiroProdutoChave));
    return ponteiros.GetPonteiroProdutoServicoCF(TipoProdutoServico::Servico, de.PonteiroServico, {},
                                                 filtro.ulPonteiroServicoChave);
}

// Compares the filter before and after TraduzFiltro. A key passes if the ERP left it at 0 or if it
// got a position: client 0 passes, client 57 with position 0 does not. The keys tested are the
// ones that TraduzFiltro translates, so a key added there needs its test here.
bool TudoFoiImportado(const REG_DF_FILTRO_CUPOM_V08& de, const _REG_CF_FILTRO_CUPOMPS& filtro) {
    const auto achou = [](uint32_t talvo, uint32_t local) { return talvo == 0 || local != 0; };
    return achou(de.PonteiroECF, filtro.ulPonteiroEmissorECF) && achou(de.PonteiroCliente, filtro.ulPonteiroCliente) &&
           achou(de.PonteiroVendedor, filtro.ulPonteiroVendedor) && achou(de.PonteiroFilial, filtro.ulPonteiroFilial) &&
           achou(de.PonteiroProduto, filtro.ulPonteiroProdutoChave) &&
           achou(de.PonteiroServico, filtro.ulPonteiroServicoChave);
}

}  // namespace

// ---- Documents in the ERP's form

HRESULT CServidorIntegracao::LeCupons(std::span<const uint64_t> chaves, CCFArray<CCFDadosCupom>* cupons,
                                      uint32_t tipoLeitura) {
    // Without keys there is no read, and *cupons stays as it was.
    if (chaves.empty())
        return S_OK;
    std::vector<_REG_CF_POSICAO_CUPOMPS> posicoes(chaves.size());
    std::ranges::transform(chaves, posicoes.begin(), PosicaoDoCupom);
    CCFArray<CCFDadosCupom> lidos;
    CF_RETORNA_SE_FALHA(GetConexoes()->LePonteirosCupomFiscal(posicoes, &lidos, tipoLeitura));
    for (CCFDadosCupom& cupom : lidos) {
        // A position that holds no coupon comes back as an entry with position 0. Leaving it out
        // can make the result shorter than `chaves`, so the two must not be matched by index.
        if (cupom.GetPosicao() != 0)
            cupons->Adiciona(std::move(cupom));
    }
    return S_OK;
}

// A key that holds no document gives S_OK and an all-zero record; callers recognise that by
// Referencia being 0.
HRESULT CServidorIntegracao::LePVDAV(uint64_t chave, REG_DF_PVDAV_V08* documento, uint16_t tipoLeitura) {
    *documento = {};
    CCFArray<CCFDadosPVDAV> lidos;
    CF_RETORNA_SE_FALHA(GetConexoes()->LePonteirosPVDAV({&chave, 1}, &lidos, tipoLeitura));
    if (!lidos.IsEmpty())
        DadosToReg(lidos[0], *documento, CPonteirosTalvo(*GetConexoes()));
    return S_OK;
}

// Converts the coupon and then adds what it only points to: the source of its pre-sale or DAV, and
// the origin stored in its integration record. That can cost two more reads for each coupon.
HRESULT CServidorIntegracao::MontaCupom(const CCFDadosCupom& cupom, REG_DF_CUPOM_V09& reg) {
    CF_RETORNA_SE_FALHA(DadosToReg(cupom, reg, CPonteirosTalvo(*GetConexoes())));
    if (const uint64_t chavePVDAV = cupom.GetChaveCompostaPVDAV(); chavePVDAV != 0) {
        CCFArray<CCFDadosPVDAV> lidos;
        CF_RETORNA_SE_FALHA(GetConexoes()->LePonteirosPVDAV({&chavePVDAV, 1}, &lidos, LeituraPVDAV::Cabecalho));
        for (const CCFDadosPVDAV& documento : lidos) {
            // Packs the source as ReferenciaDoPVDAV is described, the position above 12 bits of
            // month: position 5 and month 300 give 5 * 4096 + 300 = 20780. The cast comes before
            // the widening, so no sign bits can spread into the position, and the month has to
            // stay below 4096 to keep clear of it.
            reg.QuemGerouPVDAV = documento.GetPonteiroQuemGerou() << kBitsMesReferencia |
                                 static_cast<uint16_t>(documento.GetMesAnoQuemGerou());
            reg.ModuloQuemGerouPVDAV = documento.GetModuloQuemGerou();
        }
    }
    // A coupon that was not integrated before has no origin to read; GeraIntegracaoCupomFiscal
    // sees the key 0 and then makes the record.
    return reg.ChaveCompostaIntegracao != 0 ? LeOrigem(reg.ChaveCompostaIntegracao, reg.Origem) : S_OK;
}

HRESULT CServidorIntegracao::MontaCupons(const CCFArray<CCFDadosCupom>& cupons, uint32_t& quantidade,
                                         REG_DF_CUPOM_V09*& lista) {
    // `quantidade` and `lista` are set before the first conversion, so the list's owner also holds
    // the blocks of a run that stops halfway.
    REG_DF_CUPOM_V09* reg = AlocaListaERP(cupons.size(), quantidade, lista);
    for (const CCFDadosCupom& cupom : cupons)
        CF_RETORNA_SE_FALHA(MontaCupom(cupom, *reg++));
    return S_OK;
}

HRESULT CServidorIntegracao::MontaMapa(const CCFDadosMapaResumo& mapa, REG_DFCF_MAPA_RESUMO_V09& reg) {
    CF_RETORNA_SE_FALHA(DadosToReg(mapa, reg, CPonteirosTalvo(*GetConexoes())));
    // The coupons of a summary are found by search: same printer, same branch, and a movement
    // period whose two ends are both the summary's date. Typed-in sales are left out by their
    // origin; GerarArquivoConvenio5795 gives those to the ERP separately.
    const _REG_CF_FILTRO_CUPOMPS doDia{.ulPonteiroEmissorECF = mapa.GetPonteiroECF(),
                                       .ulDataMovimentacaoInicial = mapa.GetDataMovimentacao(),
                                       .ulDataMovimentacaoFinal = mapa.GetDataMovimentacao(),
                                       .ulPonteiroFilial = mapa.GetPonteiroFilial(),
                                       .cTipoOrigem = kOrigensDaImpressora};
    CCFArray<CCFDadosCupom> cupons;
    CF_RETORNA_SE_FALHA(GetConexoes()->BuscaCupomFiscal(doDia, &cupons, kLeituraIntegracao));
    return MontaCupons(cupons, reg.QuantidadeCupons, reg.ListaCupons);
}

HRESULT CServidorIntegracao::MontaMapas(const CCFArray<CCFDadosMapaResumo>& mapas,
                                        REG_DFCF_LISTA_MAPA_RESUMO_V09& lista) {
    // Each summary brings a coupon search of its own through MontaMapa, and the first that fails
    // ends the run.
    REG_DFCF_MAPA_RESUMO_V09* reg = AlocaListaERP(mapas.size(), lista.Quantidade, lista.Lista);
    for (const CCFDadosMapaResumo& mapa : mapas)
        CF_RETORNA_SE_FALHA(MontaMapa(mapa, *reg++));
    return S_OK;
}

// ---- Booking

HRESULT CServidorIntegracao::GeraIntegracaoCupomFiscal(const _REG_CF_INTEGRACAO_CUPOM_FISCALPS& pedido,
                                                       ListaErros* erros) {
    // A list that a caller uses again must not show an earlier call's errors as this one's.
    *erros = {};
    // Checked before anything is read or made, so a refusal leaves no integration record behind.
    CF_RETORNA_SE_FALHA(VerificaNoServidor());
    CCFArray<CCFDadosCupom> cupons;
    CF_RETORNA_SE_FALHA(LeCupons(LeLista(pedido, &_REG_CF_INTEGRACAO_CUPOM_FISCALPS::pListaChavesCompostas), &cupons,
                                 kLeituraIntegracao));
    // Keys that lead to no coupon are no failure, and the ERP is not called for them.
    if (cupons.IsEmpty())
        return S_OK;

    // Each coupon gets its integration record as soon as it is converted; those made before a failure are found
    // again by the next attempt.
    CCFDonoERP<REG_DF_LISTA_CUPOM_V09> lista(
        {.IntegracaoEstoque = pedido.cIntegracaoEstoque, .IntegracaoFinanceiro = pedido.cIntegracaoFinanceiro});
    REG_DF_CUPOM_V09* reg = AlocaListaERP(cupons.size(), lista->Quantidade, lista->Lista);
    for (const CCFDadosCupom& cupom : cupons) {
        CF_RETORNA_SE_FALHA(MontaCupom(cupom, *reg));
        // For a coupon that already has a record, MontaCupom has filled in both key and origin.
        // Only a first booking needs them set here, and they must be there before the list goes to
        // the ERP.
        if (reg->ChaveCompostaIntegracao == 0) {
            RegistroIntegracao registro;
            CF_RETORNA_SE_FALHA(GeraRegistroIntegracao(OperacaoIntegracaoECF::CupomFiscal,
                                                       reg->ChaveCompostaCupomFiscal, OperacaoTalvo::CupomFiscal,
                                                       registro));
            reg->ChaveCompostaIntegracao = registro.chave;
            reg->Origem = registro.origem;
        }
        ++reg;
    }
    Resposta resposta;
    // The result of the call is not tested here on purpose of the order: first the state of each
    // coupon is taken from this same list and stored, then Entrega reports. Returning early on an
    // error would lose the marks of the coupons that the ERP did take.
    m_talvo.IntegraCupomFiscal(lista.Get(), resposta.queixas.Get(), &resposta.erro);
    // If the marks cannot be stored, that failure is the result and *erros stays empty.
    CF_RETORNA_SE_FALHA(SetSituacaoIntegracaoCupomFiscal(*lista.Get()));
    return resposta.Entrega(erros);
}

HRESULT CServidorIntegracao::SetSituacaoIntegracaoCupomFiscal(const REG_DF_LISTA_CUPOM_V09& lista) {
    using Status = _REG_CF_CUPOM_FISCAL_STATUS_INTEGRACAOPS;
    // Must live as long as `status`, whose entries point into these inner vectors until the update
    // below has run.
    std::vector<std::vector<_REG_CF_CUPOM_FISCAL_STATUS_INTEGRACAO_ITEMPS>> itens(lista.Quantidade);
    std::vector<Status> status;
    for (const REG_DF_CUPOM_V09& reg : std::span(lista.Lista, lista.Quantidade)) {
        // One status is added in each round, so its size is the index of the current coupon.
        auto& doCupom = itens[status.size()];
        for (const REG_DF_CUPOM_ITEM_V09& item : std::span(reg.ListaItens, reg.QuantidadeItens))
            doCupom.push_back({.cIntegradoEstoque = item.IntegradoEstoque});
        // The cAtualiza pair repeats what the request asked for and is the same for each coupon;
        // the cIntegrado pair belongs to this coupon. The item pointer is taken only after the
        // last push_back, since a vector that grows moves its elements.
        status.push_back({.ulChaveCompostaCupomFiscal = reg.ChaveCompostaCupomFiscal,
                          .ulChaveCompostaIntegracao = reg.ChaveCompostaIntegracao,
                          .ulQuantItens = reg.QuantidadeItens,
                          .cAtualizaIntegracaoFinanceiro = lista.IntegracaoFinanceiro,
                          .cAtualizaIntegracaoEstoque = lista.IntegracaoEstoque,
                          .cIntegradoFinanceiro = reg.IntegradoFinanceiro,
                          .cIntegradoEstoque = reg.IntegradoEstoque,
                          .pListaItemps = doCupom.data()});
    }
    return GetConexoes()->AtualizaStatusIntegracaoCupomFiscal(status);
}

HRESULT CServidorIntegracao::GeraIntegracaoMapaResumo(const _REG_CF_INTEGRACAO_MAPA_RESUMOPS& pedido,
                                                      ListaErros* erros) {
    // A list that a caller uses again must not show an earlier call's errors as this one's.
    *erros = {};
    CF_RETORNA_SE_FALHA(VerificaNoServidor());
    const auto chaves = LeLista(pedido, &_REG_CF_INTEGRACAO_MAPA_RESUMOPS::pListaChavesCompostas);
    const _REG_CF_FILTRO_MAPA_RESUMOPS filtro{.ulPonteiroFilial = pedido.ulPonteiroFilial,
                                              .ulPonteiroECF = pedido.ulPonteiroECF,
                                              .ulDataInicial = pedido.ulDataMovimentacaoInicial,
                                              .ulDataFinal = pedido.ulDataMovimentacaoFinal};
    CCFArray<CCFDadosMapaResumo> mapas;
    // Keys win: if there are some, the branch, printer and period of the request are not used. An
    // empty list of keys means a search by those fields instead, which is why
    // IntegraMapasDoPeriodo must not pass one on.
    CF_RETORNA_SE_FALHA(chaves.empty()
                            ? GetConexoes()->BuscaMapaResumo(filtro, &mapas)
                            : GetConexoes()->LePonteirosMapaResumo(chaves, &mapas, LeituraMapaResumo::Completa));
    if (mapas.IsEmpty())
        return S_OK;

    CCFDonoERP<REG_DFCF_LISTA_MAPA_RESUMO_V09> lista(
        {.IntegracaoContabil = pedido.cIntegracaoContabil, .IntegracaoFiscal = pedido.cIntegracaoFiscal});
    REG_DFCF_MAPA_RESUMO_V09* regs = AlocaListaERP(mapas.size(), lista->Quantidade, lista->Lista);
    for (uint32_t i = 0; i < lista->Quantidade; ++i) {
        REG_DFCF_MAPA_RESUMO_V09& reg = regs[i];
        CF_RETORNA_SE_FALHA(MontaMapa(mapas[i], reg));
        // MontaMapa does not read the origin of the summary's own record, as MontaCupom does for a
        // coupon, so it is read here if the summary has a record, and otherwise comes with the new
        // one.
        RegistroIntegracao registro{mapas[i].GetChaveCompostaIntegracao()};
        CF_RETORNA_SE_FALHA(registro.chave != 0
                                ? LeOrigem(registro.chave, registro.origem)
                                : GeraRegistroIntegracao(OperacaoIntegracaoECF::MapaResumo, reg.ChaveCompostaMapaResumo,
                                                         OperacaoTalvo::MapaResumo, registro));
        reg.ChaveCompostaIntegracao = registro.chave;
        reg.OrigemIntegracao = registro.origem;
    }
    Resposta resposta;
    m_talvo.IntegraMapaResumo(lista.Get(), resposta.queixas.Get(), &resposta.erro);
    // As with the coupons, the marks are stored before the complaints are reported, so that a
    // partly refused list still records what was taken.
    CF_RETORNA_SE_FALHA(SetSituacaoIntegracaoMapaResumo(*lista.Get()));
    return resposta.Entrega(erros);
}

HRESULT CServidorIntegracao::SetSituacaoIntegracaoMapaResumo(const REG_DFCF_LISTA_MAPA_RESUMO_V09& lista) {
    std::vector<_REG_CF_MAPA_RESUMO_STATUS_INTEGRACAOPS> status;
    for (const REG_DFCF_MAPA_RESUMO_V09& reg : std::span(lista.Lista, lista.Quantidade)) {
        // Four marks are passed on, but only the fiscal and accounting ones have an update flag,
        // as these are the two parts that a request for summaries can ask for.
        status.push_back({.ulChaveCompostaMapaResumo = reg.ChaveCompostaMapaResumo,
                          .ulChaveCompostaIntegracao = reg.ChaveCompostaIntegracao,
                          .cAtualizaIntegracaoFiscal = lista.IntegracaoFiscal,
                          .cAtualizaIntegracaoContabil = lista.IntegracaoContabil,
                          .cIntegradoFiscal = reg.IntegradoFiscal,
                          .cIntegradoContabil = reg.IntegradoContabil,
                          .cIntegradoFinanceiro = reg.IntegradoFinanceiro,
                          .cIntegradoEstoque = reg.IntegradoEstoque});
    }
    return GetConexoes()->AtualizaStatusIntegracaoMapaResumo(status);
}

// Sends a single document and brings back the ERP's complaints. Unlike coupons and summaries, it
// gets no integration record here, and no mark is stored afterwards.
HRESULT CServidorIntegracao::GeraIntegracaoPVDAV(uint64_t chave, ListaErros* erros) {
    *erros = {};
    CF_RETORNA_SE_FALHA(VerificaNoServidor());
    CCFDonoERP<REG_DF_PVDAV_V08> documento;
    CF_RETORNA_SE_FALHA(LePVDAV(chave, documento.Get(), LeituraPVDAV::Completa));
    // Referencia 0 shows that the key held no document, so there is nothing to send.
    if (documento->Referencia == 0)
        return S_OK;
    Resposta resposta;
    m_talvo.IntegraPVDAV(documento.Get(), resposta.queixas.Get(), &resposta.erro);
    return resposta.Entrega(erros);
}

HRESULT CServidorIntegracao::GeraIntegracaoMultipla(const _REG_CF_FILTRO_INTEGRACAO_MULTIPLAPS& filtro,
                                                    ListaErros* erros) {
    *erros = {};
    // Each half needs its own list, because the booking methods clear the list they are given;
    // with a shared one the summaries would wipe out the coupons' complaints.
    CCFDono<ListaErros> dosCupons, dosMapas;
    // A coupon run that fails ends the call here, before the summaries and with *erros empty. Mere
    // complaints do not, since they come with S_OK.
    if (filtro.ucIntegracaoEstoque || filtro.ucIntegracaoFinanceiro)
        CF_RETORNA_SE_FALHA(IntegraCuponsDoPeriodo(filtro, &dosCupons));
    // Held back until the lists are joined, so the coupons' complaints reach the caller even if
    // the summaries fail.
    const HRESULT hr =
        filtro.ucIntegracaoContabil || filtro.ucIntegracaoFiscal ? IntegraMapasDoPeriodo(filtro, &dosMapas) : S_OK;

    std::vector<Erro> todos;
    for (const ListaErros* parte : {&dosCupons, &dosMapas})
        std::ranges::copy(LeLista(*parte, &ListaErros::pLista), std::back_inserter(todos));
    DefineLista(*erros, &ListaErros::pLista, todos);
    return hr;
}

HRESULT CServidorIntegracao::IntegraCuponsDoPeriodo(const _REG_CF_FILTRO_INTEGRACAO_MULTIPLAPS& filtro,
                                                    ListaErros* erros) {
    _REG_CF_FILTRO_CUPOMPS busca{.ulPonteiroEmissorECF = filtro.ulPonteiroECF,
                                 .ulDataMovimentacaoInicial = filtro.ulDataInicial,
                                 .ulDataMovimentacaoFinal = filtro.ulDataFinal,
                                 .ulPonteiroFilial = filtro.ulPonteiroFilial};
    // Selects by the parts being booked: asking for stock and finance sets both bits. Without
    // ucApenasNaoIntegrados the field stays 0, and coupons booked before are not filtered out.
    if (filtro.ucApenasNaoIntegrados) {
        busca.ucIntegracaoPendente = (filtro.ucIntegracaoEstoque ? IntegracaoPendenteCupom::Estoque : 0) |
                                     (filtro.ucIntegracaoFinanceiro ? IntegracaoPendenteCupom::Financeiro : 0);
    }
    CCFDono<_REG_CF_LISTA_POSICAO_CUPOMPS> posicoes;
    CF_RETORNA_SE_FALHA(GetConexoes()->BuscaPonteirosCupomFiscal(busca, &posicoes));
    std::vector<uint64_t> chaves(posicoes.ulQuantidade);
    CCFChaveComposta::GetListaChaveCompostaFromCupomFiscal(posicoes.ulQuantidade, posicoes.pLista, chaves.data());
    // The request only points to `chaves`, which lives until the call returns. A period without
    // coupons needs no test here, because GeraIntegracaoCupomFiscal takes an empty list as no
    // coupons, while its counterpart for summaries takes it as a search.
    return GeraIntegracaoCupomFiscal({.ulQuantChaveComposta = posicoes.ulQuantidade,
                                      .cIntegracaoEstoque = filtro.ucIntegracaoEstoque,
                                      .cIntegracaoFinanceiro = filtro.ucIntegracaoFinanceiro,
                                      .pListaChavesCompostas = chaves.data()},
                                     erros);
}

HRESULT CServidorIntegracao::IntegraMapasDoPeriodo(const _REG_CF_FILTRO_INTEGRACAO_MULTIPLAPS& filtro,
                                                   ListaErros* erros) {
    _REG_CF_FILTRO_MAPA_RESUMOPS busca{.ulPonteiroFilial = filtro.ulPonteiroFilial,
                                       .ulPonteiroECF = filtro.ulPonteiroECF,
                                       .ulDataInicial = filtro.ulDataInicial,
                                       .ulDataFinal = filtro.ulDataFinal};
    // Summaries have pending bits of their own, for the fiscal and accounting parts that this half
    // of the run books.
    if (filtro.ucApenasNaoIntegrados) {
        busca.ulIntegracaoPendente =
            (filtro.ucIntegracaoFiscal ? uint32_t{IntegracaoPendenteMapaResumo::Fiscal} : 0) |
            (filtro.ucIntegracaoContabil ? uint32_t{IntegracaoPendenteMapaResumo::Contabil} : 0);
    }
    CCFDono<_REG_CF_LISTA_CHAVE_COMPOSTAPS> chaves;
    CF_RETORNA_SE_FALHA(GetConexoes()->BuscaPonteirosMapaResumo(busca, &chaves));
    // A request without keys would take every summary.
    if (chaves.ulQuantidade == 0)
        return S_OK;
    // Branch, printer and dates are not passed on: they have done their work in the search, and
    // with keys given the summaries are read by key alone.
    return GeraIntegracaoMapaResumo({.ulQuantChaveComposta = chaves.ulQuantidade,
                                     .cIntegracaoContabil = filtro.ucIntegracaoContabil,
                                     .cIntegracaoFiscal = filtro.ucIntegracaoFiscal,
                                     .pListaChavesCompostas = chaves.pLista},
                                    erros);
}

// ---- The ERP's queries

HRESULT CServidorIntegracao::BuscaPonteirosCupomFiscalEx(const REG_DF_FILTRO_CUPOM_V08& filtro,
                                                         REG_DF_LISTA_PONTEIROS_CUPOM_FISCAL_V08* lista) {
    *lista = {};
    _REG_CF_FILTRO_CUPOMPS busca;
    CF_RETORNA_SE_FALHA(TraduzFiltro(filtro, busca, CPonteirosTalvo(*GetConexoes())));
    // Must stand between the translation and the search, which could not tell an unknown key from
    // one not asked for. A filter for a client that was never imported thus answers S_OK with an
    // empty list.
    if (!TudoFoiImportado(filtro, busca))
        return S_OK;
    CCFDono<_REG_CF_LISTA_POSICAO_CUPOMPS> achados;
    CF_RETORNA_SE_FALHA(GetConexoes()->BuscaPonteirosCupomFiscal(busca, &achados));
    // The result goes to the ERP's program, so it is built in a list of the ERP's kind, and
    // `achados` keeps its own blocks.
    REG_DF_PONTEIRO_CUPOM_FISCAL_V08* destino = AlocaListaERP(achados.ulQuantidade, lista->Quantidade, lista->Lista);
    for (const _REG_CF_POSICAO_CUPOMPS& posicao : LeLista(achados, &_REG_CF_LISTA_POSICAO_CUPOMPS::pLista))
        *destino++ = {.Posicao = posicao.ulPosicao, .DataPosicao = posicao.ulDataPosicao};
    return S_OK;
}

HRESULT CServidorIntegracao::LePonteirosCupomFiscalEx(std::span<const REG_DF_PONTEIRO_CUPOM_FISCAL_V08> posicoes,
                                                      REG_DF_CUPOM_V09* cupons, uint32_t tipoLeitura) {
    // Clears the whole room first, so the places after the last coupon found read as empty: with 5
    // positions and 3 coupons, places 0 to 2 are filled and 3 and 4 stay zero. Blocks left in
    // `cupons` from an earlier call are not released here.
    std::fill_n(cupons, posicoes.size(), REG_DF_CUPOM_V09{});
    std::vector<uint64_t> chaves;
    for (const REG_DF_PONTEIRO_CUPOM_FISCAL_V08& posicao : posicoes)
        chaves.push_back(CCFChaveComposta::DoCupomFiscal(posicao.DataPosicao, posicao.Posicao));
    CCFArray<CCFDadosCupom> lidos;
    CF_RETORNA_SE_FALHA(LeCupons(chaves, &lidos, tipoLeitura));
    // The coupons are packed from the front, so the caller has to identify each by its contents
    // and not by its place in `posicoes`. A failure partway leaves the earlier places filled, with
    // blocks that the caller must still release.
    for (const CCFDadosCupom& cupom : lidos)
        CF_RETORNA_SE_FALHA(MontaCupom(cupom, *cupons++));
    return S_OK;
}
