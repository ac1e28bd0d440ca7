// The tax files that the ERP writes from the shop's documents.

#include "base/Codigos.h"
#include "base/Progresso.h"
#include "base/dates/CFDataEx.h"
#include "data/access/CFBufferDados.h"
#include "data/records/cupom/CFDadosCupom.h"
#include "data/records/cupom/ConsultaCupom.h"
#include "data/records/maparesumo/ConsultaMapaResumo.h"
#include "data/records/mestre/CFDadosMestreFilial.h"
#include "data/records/mestre/LeituraMestre.h"
#include "data/services/integracao/PonteirosTalvo.h"
#include "data/services/integracao/ServidorIntegracao.h"
#include "erp/records/CFDonoERP.h"
#include "fiscal/books/sped1600/CFGeradorArquivoSped1600.h"
#include "fiscal/books/sped1600/CFGeradorArquivoSpedKRFiscal.h"

namespace {

// Gathers a period's daily summaries, and for one of the files the typed-in coupons, converts them
// to the ERP's records and has the ERP's library write the tax file. The two Gerar methods take
// the shop's branch position and report the cause of a failure in the caller's error record. The
// Gerador methods take the ERP's branch key instead, translate it, and end in one of those two, in
// a 1600 generator that runs here, or in a plain question about a date. Documents are read and
// converted before the branch is translated, and the library is called last.
HRESULT Falhou(HRESULT hr, const CCFDadosErro& causa, _REG_CF_RETORNO_ERROPS* erro) {
    causa.CopiarPara(erro);
    return hr;
}

// The library need not set the length.
HRESULT EntregaNome(const REG_DFCF_LISTA<char>& arquivo, _REG_CF_TEXTOPS* nome) {
    // Only the pointer is used, so the name has to end in a zero character; a null list gives an
    // empty name.
    DefineTexto(*nome, &_REG_CF_TEXTOPS::pListaBytes, arquivo.Lista != nullptr ? arquivo.Lista : "");
    return S_OK;
}

// Adapts a request of the ERP to one of the two file methods, given as a member pointer.
// `parametros` arrives with the fields in which the two differ already set, so only the period and
// the branch are filled in here.
template <class P>
HRESULT GeraParaOERP(CServidorIntegracao& servidor,
                     HRESULT (CServidorIntegracao::*gera)(const P&, _REG_CF_TEXTOPS*, _REG_CF_RETORNO_ERROPS*),
                     const CServidorIntegracao::PedidoArquivo& pedido, P parametros,
                     CServidorIntegracao::NomeGerado* nome) {
    *nome = {};
    parametros.ulDataInicial = pedido.DataInicial;
    parametros.ulDataFinal = pedido.DataFinal;
    // A branch that was never imported passes here as position 0. The file method cannot get
    // beyond TraduzFilial with it, because position 0 has no ERP key, so no file is written.
    CF_RETORNA_SE_FALHA(CPonteirosTalvo(*servidor.GetConexoes())
                            .GetPonteiroFilialCF(pedido.PonteiroFilial, parametros.ulPonteiroFilial));
    CCFDono<_REG_CF_TEXTOPS> texto;
    CCFDono<_REG_CF_RETORNO_ERROPS> erro;
    // The error record stays in this function; the ERP's program gets only the result.
    CF_RETORNA_SE_FALHA((servidor.*gera)(parametros, &texto, &erro));
    GravaCampo(nome->Nome, LeTexto(texto, &_REG_CF_TEXTOPS::pListaBytes));
    return S_OK;
}

// A failure met in another service, with that service's error record: the caller is told which service failed.
HRESULT DoServico(HRESULT hr, CCFBufferDados& acesso, _REG_CF_RETORNO_ERROPS* erro) {
    // `hr` is an argument, so the call that it comes from has finished before the connection's
    // last error is read here.
    return Failed(hr) ? Falhou(hr, *acesso.GetUltimoErro(), erro) : S_OK;
}

// The branch's daily summaries of the period.
HRESULT BuscaMapas(CCFBufferDados& acesso, uint32_t filial, uint32_t dataInicial, uint32_t dataFinal,
                   CCFArray<CCFDadosMapaResumo>& mapas, _REG_CF_RETORNO_ERROPS* erro) {
    return DoServico(acesso.BuscaMapaResumo(
                         {.ulPonteiroFilial = filial, .ulDataInicial = dataInicial, .ulDataFinal = dataFinal}, &mapas),
                     acesso, erro);
}

// Between the reads of the documents, and last before the ERP writes the file: TrabalhoCancelado, with nothing
// written, once whoever waits for the call asks it to stop.
HRESULT Prossegue(CCFBufferDados& acesso, std::string_view etapa, uint64_t feitas, uint64_t total,
                  _REG_CF_RETORNO_ERROPS* erro) {
    if (acesso.GetProgresso().Avanca(etapa, feitas, total))
        return S_OK;
    // No service has failed at this point, so the error record is made here and not taken from the
    // connection.
    CCFDadosErro causa;
    causa.SetErro(Falha(Msg::TrabalhoCancelado), 0);
    return Falhou(causa.GetHr(), causa, erro);
}

// Once the documents are ready: a failure there answers its own result, and only a branch that the ERP does not know
// answers E_FAIL.
HRESULT TraduzFilial(CCFBufferDados& acesso, uint32_t filial, uint32_t& filialTalvo, _REG_CF_RETORNO_ERROPS* erro) {
    // The key alone decides, so the search's own result is not looked at. `filialTalvo` must come
    // in as 0: for position 0 the search leaves it as it was, and an old value would pass for a
    // found branch.
    CPonteirosTalvo(acesso).GetPonteiroFilialTalvo(filial, filialTalvo);
    return filialTalvo == 0 ? Falhou(E_FAIL, *acesso.GetUltimoErro(), erro) : S_OK;
}

}  // namespace

HRESULT CServidorIntegracao::GerarArquivoConvenio5795(const _REG_CF_PARAMETROS_CONVENIO_5795PS& parametros,
                                                      _REG_CF_TEXTOPS* nome, _REG_CF_RETORNO_ERROPS* erro) {
    // PonteiroFilial is not set here and starts at 0, as TraduzFilial needs it.
    REG_DFCF_CONVENIO_5795_V09 bloco{.DataInicial = parametros.ulDataInicial,
                                     .DataFinal = parametros.ulDataFinal,
                                     .CodigoConvenio = parametros.usCodigoConvenio,
                                     .CodigoNatureza = parametros.usCodigoNatureza,
                                     .CodigoFinalidade = parametros.usCodigoFinalidade};
    CopiaCampo(bloco.Laudo, parametros.szLaudo);
    // An answer that a caller uses again must not keep an earlier call's name or error.
    *nome = {};
    *erro = {};
    CCFBufferDados& acesso = *GetConexoes();
    CCFArray<CCFDadosMapaResumo> achados;
    // The numbers count the steps done: 0 of 3 before the summaries, 1 before the typed coupons, 2
    // before the file. Between these points the method does not ask whether it should stop.
    CF_RETORNA_SE_FALHA(Prossegue(acesso, "Mapas resumo", 0, 3, erro));
    CF_RETORNA_SE_FALHA(
        BuscaMapas(acesso, parametros.ulPonteiroFilial, bloco.DataInicial, bloco.DataFinal, achados, erro));
    CF_RETORNA_SE_FALHA(Prossegue(acesso, "Cupons digitados", 1, 3, erro));
    // The sales that were typed in, and so are in no summary.
    const _REG_CF_FILTRO_CUPOMPS filtro{.ulDataEmissaoInicial = bloco.DataInicial,
                                        .ulDataEmissaoFinal = bloco.DataFinal,
                                        .ulPonteiroFilial = parametros.ulPonteiroFilial,
                                        .cTipoOrigem = OrigemVenda::TelaRVM | OrigemVenda::TelaCupom};
    CCFArray<CCFDadosCupom> digitados;
    // Asks for the items only, whereas MontaMapa reads a summary's own coupons with all the parts
    // in kLeituraIntegracao.
    CF_RETORNA_SE_FALHA(DoServico(acesso.BuscaCupomFiscal(filtro, &digitados, LeituraCupom::Itens), acesso, erro));
    CCFDonoERP<REG_DFCF_LISTA_MAPA_RESUMO_V09> mapas;
    // MontaMapas also reads the coupons behind each summary, so a failure here can come from one
    // of those reads as well as from the conversion.
    CF_RETORNA_SE_FALHA(DoServico(MontaMapas(achados, *mapas.Get()), acesso, erro));
    CCFDonoERP<REG_DF_LISTA_CUPOM_V09> cupons;
    CF_RETORNA_SE_FALHA(DoServico(MontaCupons(digitados, cupons->Quantidade, cupons->Lista), acesso, erro));
    CF_RETORNA_SE_FALHA(TraduzFilial(acesso, parametros.ulPonteiroFilial, bloco.PonteiroFilial, erro));
    CF_RETORNA_SE_FALHA(Prossegue(acesso, "Arquivo", 2, 3, erro));

    CCFDonoERP<REG_DFCF_LISTA<char>> arquivo;
    CCFDadosErro causa;
    // The library answers with a bool and puts its reason in `causa`; the caller gets E_FAIL, and
    // the reason in *erro.
    if (!m_talvo.GeraArquivoConvenio5795(mapas.Get(), cupons.Get(), &bloco, arquivo.Get(), &causa))
        return Falhou(E_FAIL, causa, erro);
    return EntregaNome(*arquivo.Get(), nome);
}

// Follows the same path as GerarArquivoConvenio5795, but gives the ERP the summaries alone.
// Without the step for typed coupons its progress counts to 2 and not to 3.
HRESULT CServidorIntegracao::GerarArquivoCotepe0908(const _REG_CF_PARAMETROS_COTEPE_0908PS& parametros,
                                                    _REG_CF_TEXTOPS* nome, _REG_CF_RETORNO_ERROPS* erro) {
    REG_DFCF_COTEPE_0908_V09 bloco{.DataInicial = parametros.ulDataInicial,
                                   .DataFinal = parametros.ulDataFinal,
                                   .Perfil = parametros.ucPerfil,
                                   .FinalidadeArquivo = parametros.ucFinalidadeArquivo};
    CopiaCampo(bloco.Laudo, parametros.szLaudo);
    // An answer that a caller uses again must not keep an earlier call's name or error.
    *nome = {};
    *erro = {};
    CCFBufferDados& acesso = *GetConexoes();
    CCFArray<CCFDadosMapaResumo> achados;
    CF_RETORNA_SE_FALHA(Prossegue(acesso, "Mapas resumo", 0, 2, erro));
    CF_RETORNA_SE_FALHA(
        BuscaMapas(acesso, parametros.ulPonteiroFilial, bloco.DataInicial, bloco.DataFinal, achados, erro));
    CCFDonoERP<REG_DFCF_LISTA_MAPA_RESUMO_V09> mapas;
    CF_RETORNA_SE_FALHA(DoServico(MontaMapas(achados, *mapas.Get()), acesso, erro));
    CF_RETORNA_SE_FALHA(TraduzFilial(acesso, parametros.ulPonteiroFilial, bloco.PonteiroFilial, erro));
    CF_RETORNA_SE_FALHA(Prossegue(acesso, "Arquivo", 1, 2, erro));

    CCFDonoERP<REG_DFCF_LISTA<char>> arquivo;
    CCFDadosErro causa;
    if (!m_talvo.GeraArquivoCotepe0908(mapas.Get(), &bloco, arquivo.Get(), &causa))
        return Falhou(E_FAIL, causa, erro);
    return EntregaNome(*arquivo.Get(), nome);
}

// Chooses the method by TipoArquivo. A kind that is not listed gives E_INVALIDARG, and *nome is
// then left as it was.
HRESULT CServidorIntegracao::GeradorArquivo(const PedidoArquivo& pedido, NomeGerado* nome) {
    switch (pedido.TipoArquivo) {
        case TipoArquivoGerador::Sped: return GeradorArquivoSped(pedido, nome);
        case TipoArquivoGerador::Sintegra: return GeradorArquivoSintegra(pedido, nome);
        case TipoArquivoGerador::Registro1600:
            // LeiauteKR is looked at for this kind alone, and a value other than 1 gives the plain
            // 1600 file.
            return pedido.LeiauteKR == 1 ? GeradorArquivSpedKRFiscal(pedido, nome)
                                         : GeradorArquivSped1600(pedido, nome);
        case TipoArquivoGerador::InicioOperacaoECF: return InformaInicioOperacaoECF(pedido, nome);
        default: return E_INVALIDARG;
    }
}

// PerfilOuNatureza serves two purposes: here it goes to ucPerfil, in GeradorArquivoSintegra to
// usCodigoNatureza.
HRESULT CServidorIntegracao::GeradorArquivoSped(const PedidoArquivo& pedido, NomeGerado* nome) {
    return GeraParaOERP(*this, &CServidorIntegracao::GerarArquivoCotepe0908, pedido,
                        {.ucPerfil = pedido.PerfilOuNatureza, .ucFinalidadeArquivo = pedido.Finalidade}, nome);
}

HRESULT CServidorIntegracao::GeradorArquivoSintegra(const PedidoArquivo& pedido, NomeGerado* nome) {
    return GeraParaOERP(*this, &CServidorIntegracao::GerarArquivoConvenio5795, pedido,
                        {.usCodigoConvenio = kCodigoConvenio5795,
                         .usCodigoNatureza = pedido.PerfilOuNatureza,
                         .usCodigoFinalidade = pedido.Finalidade},
                        nome);
}

HRESULT CServidorIntegracao::GeradorArquivSped1600(const PedidoArquivo& pedido, NomeGerado* nome) {
    CCFGeradorArquivoSped1600 gerador;
    return GeraRegistro1600(gerador, pedido, nome);
}

HRESULT CServidorIntegracao::GeradorArquivSpedKRFiscal(const PedidoArquivo& pedido, NomeGerado* nome) {
    CCFGeradorArquivoSpedKRFiscal gerador;
    return GeraRegistro1600(gerador, pedido, nome);
}

// Common to both 1600 forms. `Gerador` must be a routine that Prepara can start and must offer
// GerarArquivo and GetNomeArquivo. The body can stand below its two uses because the class
// declares it and this same file instantiates it.
template <class Gerador>
HRESULT CServidorIntegracao::GeraRegistro1600(Gerador& gerador, const PedidoArquivo& pedido, NomeGerado* nome) {
    *nome = {};
    _REG_CF_PARAMETROS_COTEPE_0908PS parametros{.ulDataInicial = pedido.DataInicial,
                                                .ulDataFinal = pedido.DataFinal,
                                                .ucPerfil = pedido.PerfilOuNatureza,
                                                .ucFinalidadeArquivo = pedido.Finalidade};
    CF_RETORNA_SE_FALHA(
        CPonteirosTalvo(*GetConexoes()).GetPonteiroFilialCF(pedido.PonteiroFilial, parametros.ulPonteiroFilial));
    // Kept in a variable because the start may succeed with a code other than S_OK, and that code
    // is the result of the whole call at the end.
    const HRESULT inicializacao = Prepara(gerador);
    CF_RETORNA_SE_FALHA(inicializacao);
    if (!gerador.GerarArquivo(parametros)) {
        // A generator that refuses leaves a warning, whose result reads as success.
        const CCFDadosErro& erro = *GetConexoes()->GetUltimoErro();
        if (Failed(erro.GetHr()))
            return erro.GetHr();
        // A warning that has a code becomes a failure with that code, and one without a code
        // becomes E_FAIL, so a refusal does not reach the ERP as a success with an empty name.
        return erro.GetCodigoErro() != 0 ? Falha(erro.GetCodigoErro()) : E_FAIL;
    }
    GravaCampo(nome->Nome, gerador.GetNomeArquivo());
    return inicializacao;
}

// Writes no file. The answer, the date on which the branch began its ECF operation, travels as
// text in the field for the name, with "/" as the separator.
HRESULT CServidorIntegracao::InformaInicioOperacaoECF(const PedidoArquivo& pedido, NomeGerado* nome) {
    uint32_t filial = 0;
    CF_RETORNA_SE_FALHA(CPonteirosTalvo(*GetConexoes()).GetPonteiroFilialCF(pedido.PonteiroFilial, filial));
    CCFDadosMestreFilial mestre;
    CF_RETORNA_SE_FALHA(GetConexoes()->LeMestreFilial(filial, &mestre, LeituraMestreFilial::Basica));
    GravaCampo(nome->Nome, CCFDataEx(mestre.GetDataInicioOperacaoECF()).GetData("/"));
    return S_OK;
}
