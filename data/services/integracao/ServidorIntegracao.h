#pragma once

#include <span>

#include "data/records/RegistrosComuns.h"
#include "data/records/integracao/CFDadosIntegracaoTalvo.h"
#include "data/records/integracao/CFDadosRetornoFisco.h"
#include "data/records/integracao/PedidoIntegracao.h"
#include "data/records/livros/ParametrosArquivoFiscal.h"
#include "data/services/Servidor.h"
#include "erp/link/ConexaoTalvo.h"
#include "erp/records/intercambio/RegistrosMapaResumo.h"
#include "erp/records/intercambio/RegistrosPVDAV.h"

class CCFDadosCupom;
class CCFDadosMapaResumo;
struct REG_CF_INTEGRACAO_TALVO;

// Carries stored documents to the ERP and files to the tax office. It starts only where the ERP can be reached, and
// never on a replica's behalf.
class CServidorIntegracao : public CServidor {
public:
    using ListaErros = _REG_CF_LISTA_INTEGRACAO_ERROPS;

    // ---- Booking in the ERP. What the ERP took is marked on the stored document, whatever became of the rest. Its
    // complaints are no failure and come in `erros`; a call that fails without any is one. A document that is sent
    // again has the same reference.

    HRESULT GeraIntegracaoCupomFiscal(const _REG_CF_INTEGRACAO_CUPOM_FISCALPS& pedido, ListaErros* erros);
    HRESULT GeraIntegracaoMapaResumo(const _REG_CF_INTEGRACAO_MAPA_RESUMOPS& pedido, ListaErros* erros);
    HRESULT GeraIntegracaoPVDAV(uint64_t chave, ListaErros* erros);
    HRESULT GeraIntegracaoMultipla(const _REG_CF_FILTRO_INTEGRACAO_MULTIPLAPS& filtro, ListaErros* erros);

    // Has the ERP issue the document for a coupon, and links the coupon to it.
    HRESULT GeraNotaFiscal(uint64_t chaveCupom);
    HRESULT GeraNFCe(uint64_t chaveCupom);
    // Reads an excluded record too.
    HRESULT LeRegistroIntegracao(uint64_t chave, _REG_CF_INTEGRACAO_TALVOPS* registro);

    // ---- Tax files that the ERP writes. *nome is the path on this machine.

    HRESULT GerarArquivoConvenio5795(const _REG_CF_PARAMETROS_CONVENIO_5795PS& parametros, _REG_CF_TEXTOPS* nome,
                                     _REG_CF_RETORNO_ERROPS* erro);
    HRESULT GerarArquivoCotepe0908(const _REG_CF_PARAMETROS_COTEPE_0908PS& parametros, _REG_CF_TEXTOPS* nome,
                                   _REG_CF_RETORNO_ERROPS* erro);

    // ---- The tax office. Files go strictly in order, and the first that is missing or refused ends the run; the next
    // run starts from it. *retorno is the last answer, also after a failure.

    // Both make the file and sign it.
    HRESULT GerarArquivoXMLReducaoZ(uint64_t chaveMapaResumo);
    HRESULT GerarArquivoXMLEstoque(uint32_t filial, uint32_t mesAno);
    // Signs what the terminals have brought. Goes on after a file that cannot be signed, and returns the first failure.
    HRESULT AssinarArquivosXMLReducaoZ();
    HRESULT EnviarArquivosXMLReducaoZ(std::string_view numeroSerial, uint32_t crzFinal,
                                      _REG_CF_RETORNO_FISCOPS* retorno);
    HRESULT EnviarArquivosXMLEstoque(uint32_t filial, uint32_t dataFinal, _REG_CF_RETORNO_FISCOPS* retorno);

    HRESULT FuncaoGenerica(uint32_t, const _REG_CF_FUNCAO_GENERICAPS&, _REG_CF_FUNCAO_GENERICAPS*) { return E_NOTIMPL; }

    // ---- For the ERP's own programs, which make an object of this class and call it directly. An output is
    // overwritten; its blocks are the caller's, also after a failure (CCFDonoERP).

    // Imports the master data, when the company wants that done by itself and it is time.
    HRESULT ImportarDadosTalvo();
    HRESULT BuscaMD5(uint32_t filialTalvo, REG_DF_INFO* info);

    // A register that was never imported selects nothing.
    HRESULT BuscaPonteirosCupomFiscalEx(const REG_DF_FILTRO_CUPOM_V08& filtro,
                                        REG_DF_LISTA_PONTEIROS_CUPOM_FISCAL_V08* lista);
    // `cupons` has room for one per position. Those that were found come first.
    HRESULT LePonteirosCupomFiscalEx(std::span<const REG_DF_PONTEIRO_CUPOM_FISCAL_V08> posicoes,
                                     REG_DF_CUPOM_V09* cupons, uint32_t tipoLeitura);
    HRESULT DesfazIntegracaoNotaFiscal(const REG_DF_QUEM_GEROU& origem);

    HRESULT ConsisteRegistroPVDAV(const REG_DF_PVDAV_V08& documento, REG_DF_RETORNO_CONSISTE_PVDAV_V09* retorno);
    // Both store a new document, under the rules of a sale.
    HRESULT GravaPreVenda(const REG_DF_PVDAV_V08& documento, uint32_t* referencia);
    HRESULT GravaOrdemServico(const REG_DF_PVDAV_V08& documento, uint32_t* referencia);
    HRESULT LePvDavFromChave(uint32_t referencia, REG_DF_PVDAV_V08* documento, uint16_t tipoLeitura);
    // The latest that came from that document of the ERP; all zeros for none.
    HRESULT LePvDavFromQuemGerou(const REG_DF_QUEM_GEROU& origem, REG_DF_PVDAV_V08* documento, uint16_t tipoLeitura);

    using PedidoArquivo = REG_DF_GERADOR_ARQUIVO_PARAMETROS_V08;
    using NomeGerado = REG_DF_GERADOR_ARQUIVO_NOME_GERADO;
    HRESULT GeradorArquivo(const PedidoArquivo& pedido, NomeGerado* nome);
    HRESULT GeradorArquivoSped(const PedidoArquivo& pedido, NomeGerado* nome);
    HRESULT GeradorArquivoSintegra(const PedidoArquivo& pedido, NomeGerado* nome);
    // The record-1600 file, or its KR form, which this service writes itself.
    HRESULT GeradorArquivSped1600(const PedidoArquivo& pedido, NomeGerado* nome);
    HRESULT GeradorArquivSpedKRFiscal(const PedidoArquivo& pedido, NomeGerado* nome);

private:
    struct RegistroIntegracao {
        uint64_t chave = 0;
        REG_DF_ORIGEM_INTEGRACAO origem{};
        bool novo = false;
    };
    struct TipoNota;

    HRESULT OnInicializa() override;
    HRESULT OnFinaliza() override;

    // The record in force for the document, kind (OperacaoIntegracaoECF) and OperacaoTalvo; made when there is none.
    HRESULT GeraRegistroIntegracao(uint8_t tipo, uint64_t documento, uint8_t operacao, RegistroIntegracao& registro);
    HRESULT LeRegistroGravado(uint64_t chave, REG_CF_INTEGRACAO_TALVO& reg);
    HRESULT LeOrigem(uint64_t chave, REG_DF_ORIGEM_INTEGRACAO& origem);
    HRESULT ExcluiRegistroIntegracao(uint64_t chave);

    // Leaves out the positions that hold no coupon.
    HRESULT LeCupons(std::span<const uint64_t> chaves, CCFArray<CCFDadosCupom>* cupons, uint32_t tipoLeitura);
    HRESULT LePVDAV(uint64_t chave, REG_DF_PVDAV_V08* documento, uint16_t tipoLeitura);
    // These also read what the document refers to. The record must have no blocks.
    HRESULT MontaCupom(const CCFDadosCupom& cupom, REG_DF_CUPOM_V09& reg);
    HRESULT MontaCupons(const CCFArray<CCFDadosCupom>& cupons, uint32_t& quantidade, REG_DF_CUPOM_V09*& lista);
    HRESULT MontaMapa(const CCFDadosMapaResumo& mapa, REG_DFCF_MAPA_RESUMO_V09& reg);
    HRESULT MontaMapas(const CCFArray<CCFDadosMapaResumo>& mapas, REG_DFCF_LISTA_MAPA_RESUMO_V09& lista);

    HRESULT SetSituacaoIntegracaoCupomFiscal(const REG_DF_LISTA_CUPOM_V09& lista);
    HRESULT SetSituacaoIntegracaoMapaResumo(const REG_DFCF_LISTA_MAPA_RESUMO_V09& lista);
    HRESULT IntegraCuponsDoPeriodo(const _REG_CF_FILTRO_INTEGRACAO_MULTIPLAPS& filtro, ListaErros* erros);
    HRESULT IntegraMapasDoPeriodo(const _REG_CF_FILTRO_INTEGRACAO_MULTIPLAPS& filtro, ListaErros* erros);
    HRESULT EmiteNota(uint64_t chaveCupom, const TipoNota& tipo);

    HRESULT InformaInicioOperacaoECF(const PedidoArquivo& pedido, NomeGerado* nome);
    template <class Gerador>
    HRESULT GeraRegistro1600(Gerador& gerador, const PedidoArquivo& pedido, NomeGerado* nome);

    // Starts a routine for this service's company, user and session, on its connection.
    HRESULT Prepara(CCFBaseParaRotinas& rotina);
    HRESULT GetEnderecoFisco(uint32_t filial, std::string& endereco);

    CConexaoTalvo m_talvo;
};
