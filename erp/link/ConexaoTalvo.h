#pragma once

#include <string_view>

#include "base/CFDadosInicializa.h"
#include "data/records/CFDadosErro.h"
#include "erp/link/PXERPLINK.h"
#include "platform/Library.h"

class CCFDFDadosAdicionaDetalheGerador;
class CCFDFDadosAtoCotepe;
class CCFDFDadosCategoria;
class CCFDFDadosCertificado;
class CCFDFDadosCliente;
class CCFDFDadosCondicaoPagto;
class CCFDFDadosConfiguracaoGerador;
class CCFDFDadosConfiguracoes;
class CCFDFDadosEmissorECF;
class CCFDFDadosEmpresa;
class CCFDFDadosEquipamento;
class CCFDFDadosFilial;
class CCFDFDadosFiltroTabelaPreco;
class CCFDFDadosFormaPagto;
class CCFDFDadosInicializaGerador;
class CCFDFDadosInicializacaoIn;
class CCFDFDadosInicializacaoOut;
class CCFDFDadosKeyLoteEstoque;
class CCFDFDadosLimiteCredito;
class CCFDFDadosLoteEstoque;
class CCFDFDadosMarcaModelo;
class CCFDFDadosMensagem;
class CCFDFDadosNaturezaOperacao;
class CCFDFDadosNotaFiscal;
class CCFDFDadosPosicaoFinanceira;
class CCFDFDadosProdutoGrade;
class CCFDFDadosProdutoServico;
class CCFDFDadosRelatorioInicializao;
class CCFDFDadosSaldoEstoque;
class CCFDFDadosTabelaPreco;
class CCFDFDadosUnidadeMedida;
class CCFDFDadosUsuario;
class CCFDFDadosVendedor;

// Not a failure: the ERP has no such data to give.
inline constexpr HRESULT kERPSemDados = 2067;

// The ERP's integration library, with one integration session and one report session on it. Cheap to make; used by one
// thread at a time, while other threads use objects of their own.
//
// An operation empties its output, clears *erro and loads the library if need be; without Inicializa the library sees
// no session. After false the output is empty and *erro has a negative result, except where kERPSemDados is named. Keys
// are the ERP's. Outputs are copies: nothing of the library's outlives a call.
class CConexaoTalvo {
public:
    CConexaoTalvo() = default;
    CConexaoTalvo(const CConexaoTalvo&) = delete;
    CConexaoTalvo& operator=(const CConexaoTalvo&) = delete;
    virtual ~CConexaoTalvo();

    // Both begin by ending the sessions that are open.
    bool CarregaDll(CCFDadosErro* erro);
    bool Inicializa(const CCFDadosInicializa& dados, CCFDadosErro* erro);
    bool DescarregaDll(CCFDadosErro* erro = nullptr);
    bool EstaCarregada() const { return m_carregada; }

    static void SetErroDll(const REG_DFCF_ERRO& bloco, CCFDadosErro* erro);

    // ---- Company and users

    bool GetEmpresas(CCFArray<CCFDFDadosEmpresa>* lista, CCFDadosErro* erro);
    // *usuario brings the login name and the password, and takes the whole user.
    bool FazLogin(CCFDFDadosUsuario* usuario, CCFDadosErro* erro);
    bool GetRazaoSocial(const CCFDFDadosInicializacaoIn* pedido, CCFDFDadosInicializacaoOut* resposta,
                        CCFDadosErro* erro);
    bool EncerraSessao(CCFDadosErro* erro);
    bool GetListaUsuarios(CCFArray<CCFDFDadosUsuario>* lista, CCFDadosErro* erro);
    bool GetListaFiliais(CCFArray<CCFDFDadosFilial>* lista, CCFDadosErro* erro);
    bool GetLogoFilial(uint32_t chaveFilial, CCFArray<uint8_t>* bytes, CCFDadosErro* erro);
    bool GetConfiguracoes(CCFDFDadosConfiguracoes* dados, CCFDadosErro* erro);

    // ---- Master data. A batch is kClientesPorLoteERP or kProdutosPorLoteERP of the keys; `tipo` is a
    // TipoProdutoServico.

    bool GetListaPonteirosClientes(CCFArray<uint32_t>* chaves, CCFDadosErro* erro);
    bool LeListaClientes(const CCFArray<uint32_t>* chaves, uint32_t lote, CCFArray<CCFDFDadosCliente>* lista,
                         CCFDadosErro* erro);
    // Looks among the suppliers.
    bool GetCliente(uint32_t chaveCliente, CCFDFDadosCliente* dados, CCFDadosErro* erro);
    bool GetListaVendedores(CCFArray<CCFDFDadosVendedor>* lista, CCFDadosErro* erro);
    bool GetListaFormasPagto(CCFArray<CCFDFDadosFormaPagto>* lista, CCFDadosErro* erro);
    bool GetListaCondicaoPagto(CCFArray<CCFDFDadosCondicaoPagto>* lista, CCFDadosErro* erro);
    bool GetListaMensagem(CCFArray<CCFDFDadosMensagem>* lista, CCFDadosErro* erro);
    bool GetListaTabelaPreco(const CCFDFDadosFiltroTabelaPreco* filtro, CCFArray<CCFDFDadosTabelaPreco>* lista,
                             CCFDadosErro* erro);
    bool GetListaUnidadeMedida(CCFArray<CCFDFDadosUnidadeMedida>* lista, CCFDadosErro* erro);
    bool GetListaPonteirosProdutoServico(CCFArray<uint32_t>* chaves, uint8_t tipo, CCFDadosErro* erro);
    // Without keys it succeeds at once and leaves *erro alone.
    bool LeListaProdutoServico(const CCFArray<uint32_t>* chaves, CCFArray<CCFDFDadosProdutoServico>* lista,
                               uint32_t lote, uint8_t tipo, CCFDadosErro* erro);
    bool GetListaGradeProduto(CCFArray<CCFDFDadosProdutoGrade>* lista, CCFDadosErro* erro);
    bool GetListaEquipamentos(CCFArray<CCFDFDadosEquipamento>* lista, CCFDadosErro* erro);
    bool GetListaMarcaModelo(CCFArray<CCFDFDadosMarcaModelo>* lista, CCFDadosErro* erro);
    // Neither clears *erro nor loads the library.
    bool GetListaCategoria(CCFArray<CCFDFDadosCategoria>* lista, CCFDadosErro* erro);

    // ---- Stock

    // Branch 0 is every branch, and date 0 is now.
    bool GetListaSaldoEstoque(uint32_t chaveFilial, uint32_t data, CCFArray<CCFDFDadosSaldoEstoque>* lista,
                              CCFDadosErro* erro);
    bool GetListaSaldoLoteEstoque(const REG_DFCF_FILTRO_SALDO_ESTOQUE_V08* filtro,
                                  CCFArray<CCFDFDadosSaldoEstoque>* lista, CCFDadosErro* erro);
    // One lot for each key, in their order.
    bool GetListaLoteEstoque(const CCFArray<CCFDFDadosKeyLoteEstoque>* chaves, CCFArray<CCFDFDadosLoteEstoque>* lista,
                             CCFDadosErro* erro);

    // ---- Fiscal printers

    bool GetListaEmissorECF(CCFArray<CCFDFDadosEmissorECF>* lista, CCFDadosErro* erro);
    // `modo` is a ModoGravacaoECF.
    bool GravaEmissorECF(const CCFDFDadosEmissorECF* ecf, uint32_t modo, CCFDadosErro* erro);
    bool ExisteNumeroCaixaECF(const CCFDFDadosEmissorECF* ecf, uint32_t* existe, CCFDadosErro* erro);

    // ---- Questions that the library may refuse with kERPSemDados; its code and text are then in *erro

    bool GetDadosAtoCotepe(uint32_t chaveFilial, CCFDFDadosAtoCotepe* dados, CCFDadosErro* erro);
    bool GetCertificadoFilial(uint32_t chaveFilial, CCFDFDadosCertificado* dados, CCFDadosErro* erro);
    bool GetNaturezaOperacao(const REG_DFCF_FILTRO_NATUREZA_OPERACAO_V08* filtro, CCFDFDadosNaturezaOperacao* dados,
                             CCFDadosErro* erro);
    bool GetPosicaoFinanceira(const REG_DFCF_FILTRO_POSICAO_FINANCEIRA_V09* filtro, CCFDFDadosPosicaoFinanceira* dados,
                              CCFDadosErro* erro);
    bool GetLimiteCredito(const REG_DFCF_FILTRO_LIMITE_CREDITO_V08* filtro, CCFDFDadosLimiteCredito* dados,
                          CCFDadosErro* erro);

    // ---- Documents. The records pass through unread; what the library hangs on an output is the caller's to free.

    bool GetListaNotasFiscais(const REG_DFCF_FILTRO_FT_NOTA_FISCAL_V09* filtro, CCFArray<CCFDFDadosNotaFiscal>* lista,
                              CCFDadosErro* erro);
    bool ImprimeNFCe(uint32_t chaveNotaFiscal, CCFDadosErro* erro);
    // `arquivo` has kBytesPathERP bytes, and takes the path of what was printed.
    bool ImprimeDAV(const REG_DFCF_IMPRESSAO_DAV_V09* dav, char* arquivo, CCFDadosErro* erro);
    bool ImprimeMapaResumo(const REG_DFCF_IMPRESSAO_MAPA_RESUMO_V08* mapa, char* arquivo, CCFDadosErro* erro);
    // A refusal that has only a message number gets that number's failure as its result.
    bool GeraNotaFiscal(const REG_DF_ORIGEM_INTEGRACAO* origem, const REG_DF_CUPOM_V09* cupom, CCFDadosErro* erro);
    bool GeraNFCe(const REG_DF_ORIGEM_INTEGRACAO* origem, const REG_DF_CUPOM_V09* cupom, CCFDadosErro* erro);
    // A refusal is Falha(Msg::ERPRecusou) from the document's service; the reasons are in *erros.
    bool IntegraPVDAV(const REG_DF_PVDAV_V08* documento, REG_DFCF_INTEGRACAO_LISTA_ERRO* erros, CCFDadosErro* erro);
    bool IntegraMapaResumo(const REG_DFCF_LISTA_MAPA_RESUMO_V09* mapas, REG_DFCF_INTEGRACAO_LISTA_ERRO* erros,
                           CCFDadosErro* erro);
    bool IntegraCupomFiscal(const REG_DF_LISTA_CUPOM_V09* cupons, REG_DFCF_INTEGRACAO_LISTA_ERRO* erros,
                            CCFDadosErro* erro);
    bool GeraArquivoConvenio5795(const REG_DFCF_LISTA_MAPA_RESUMO_V09* mapas, const REG_DF_LISTA_CUPOM_V09* cupons,
                                 const REG_DFCF_CONVENIO_5795_V09* parametros, REG_DFCF_LISTA<char>* arquivo,
                                 CCFDadosErro* erro);
    bool GeraArquivoCotepe0908(const REG_DFCF_LISTA_MAPA_RESUMO_V09* mapas, const REG_DFCF_COTEPE_0908_V09* parametros,
                               REG_DFCF_LISTA<char>* arquivo, CCFDadosErro* erro);

    // ---- The report generator

    // *dados is answered in place, and stays as it was after a failure.
    bool InicializaRelatorio(CCFDFDadosRelatorioInicializao* dados, CCFDadosErro* erro);
    bool InicializaGerador(const CCFDFDadosInicializaGerador* dados, CCFDadosErro* erro);
    bool GetConfiguracaoGerador(CCFDFDadosConfiguracaoGerador* dados, CCFDadosErro* erro);
    bool GetCampoEscolhidoGerador(uint16_t indice, uint16_t* campo, CCFDadosErro* erro);
    bool ExecutaComandoGerador(uint32_t comando, CCFDadosErro* erro);
    // Sends exactly `tamanho` bytes, cut or zero-filled; with 0, the text and its terminator.
    bool AdicionaStringGerador(std::string_view texto, int32_t tamanho, CCFDadosErro* erro);
    bool AdicionaDetalheGerador(const CCFDFDadosAdicionaDetalheGerador* dados, CCFDadosErro* erro);

private:
    struct Ponto;
    template <class F>
    struct PontoDoTipo;

    bool Prepara(const Ponto& ponto, CCFDadosErro* erro);
    static bool Recusada(const Ponto& ponto, const REG_DFCF_ERRO& bloco, CCFDadosErro* erro);
    template <class F>
    F* Procura(const PontoDoTipo<F>& ponto, CCFDadosErro* erro);
    template <class F, class... A>
    bool Chama(const PontoDoTipo<F>& ponto, CCFDadosErro* erro, A... argumentos);
    // These two add the output after the other arguments.
    template <class F, class D, class... A>
    bool LeObjeto(const PontoDoTipo<F>& ponto, D* dados, CCFDadosErro* erro, A... argumentos);
    template <class F, class E, class... A>
    bool LeVarios(const PontoDoTipo<F>& ponto, CCFArray<E>* lista, CCFDadosErro* erro, A... argumentos);
    template <class F, class R>
    bool Imprime(const PontoDoTipo<F>& ponto, const R* documento, char* arquivo, CCFDadosErro* erro);
    template <class F, class R>
    bool Integra(const PontoDoTipo<F>& ponto, uint32_t servidor, const R* documentos,
                 REG_DFCF_INTEGRACAO_LISTA_ERRO* erros, CCFDadosErro* erro);

    platform::Library m_biblioteca;
    SessaoERP m_sessaoIntegracao = nullptr;
    SessaoERP m_sessaoRelatorio = nullptr;
    decltype(&DFCF_INTEGRACAO_Inicializa) m_inicializa = nullptr;
    decltype(&DFCF_INTEGRACAO_Finaliza) m_finalizaIntegracao = nullptr;
    decltype(&DFCF_RELATORIO_Finaliza) m_finalizaRelatorio = nullptr;
    bool m_carregada = false;  // only after a complete load
};
