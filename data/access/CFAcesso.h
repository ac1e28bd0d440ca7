/*
 * Puts the operations of several data services behind one class, so that callers use the same
 * methods on a local and on a remote connection. Inicializa replaces the connection in m_acesso
 * and then calls the derived class's OnInicializa. An operation then begins with Operacao, which
 * hands the connection, the error record and any waiting identity to a CCFOperacao. Answers come
 * back through pointers to the caller's objects, and the return value tells how the call went.
 * Operations share m_ultimoErro and m_proximaIdentificada without a lock, so their order matters.
 */
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/CFDadosInicializa.h"
#include "data/access/Declaracoes.h"
#include "data/files/CFArqChamadas.h"
#include "data/records/CFDadosErro.h"

// Both types stay incomplete here. The unique_ptr below can hold an incomplete type because the
// constructor and destructor are defined in a source file that includes CFAcessoBase.h; defaulted
// inside this class, they would need the full type wherever the header is used.
class CCFAcessoBase;
class CCFOperacao;

// The one door to the data. A local connection runs the services in this process, on this terminal's replica; a remote
// one reaches them in PXHOST, on the company's shared files. Each service is started by the first operation that needs
// it. For one thread at a time.
//
// An operation returns 0, or the result that it also leaves in GetUltimoErro, which is not always negative (a report
// without rows fails with 99). An operation that the connection's road does not serve returns 0 too, having done
// nothing: FoiRecusada tells, and a caller that writes must ask it.
//
// Some list reads append to the list, or leave it alone when they find nothing. Pass an empty one.
class CCFAcesso {
public:
    // A new object has no connection: m_acesso is null until Inicializa runs. Connecting from this
    // constructor would not work, since OnInicializa is pure virtual and the derived class does
    // not exist yet at that point.
    CCFAcesso();
    // The object cannot be moved either, because a declared copy constructor suppresses the
    // implicit move. It has to stay in place: an operation is given the address of m_ultimoErro,
    // and GetUltimoErro hands the same address to callers.
    CCFAcesso(const CCFAcesso&) = delete;
    CCFAcesso& operator=(const CCFAcesso&) = delete;
    // Destruction drops m_acesso without going through Finaliza, so a caller that needs Finaliza's
    // result must call it first.
    virtual ~CCFAcesso();

    // Replaces the connection. It contacts nothing: a missing host shows in the first operation.
    HRESULT Inicializa(const CCFDadosInicializa& dados, bool local);
    // Returns the result of the connection's own Finaliza, and drops the connection even when that
    // result is a failure. The result is not copied into m_ultimoErro here, so take it from the
    // return value.
    HRESULT Finaliza();
    // False has two meanings: a remote connection, or none at all, as before Inicializa and after
    // Finaliza.
    bool EhConexaoLocal() const { return m_conexaoLocal; }

    // Overwritten by the next operation.
    CCFDadosErro* GetUltimoErro() { return &m_ultimoErro; }
    // Whether the last operation was one that this road does not serve; its message number is in GetUltimoErro.
    bool FoiRecusada() const { return m_ultimoErro.GetHr() == S_OK && m_ultimoErro.GetCodigoErro() != 0; }

    // For a program that runs the services in its own process and keeps a call across its own end, to make it again
    // once started: the next operation goes with `identidade`, which its operations keep with what they store, as the
    // host keeps a remote client's. The program draws a key at random for each connection, numbers that connection's
    // calls, and keeps both with the call until it has the answer: the files keep the last call of a key alone, so two
    // calls that are open at once, on two threads, take two keys. Made again with the same identity and `reenviada`, a
    // call that was applied gets the answer that it had, or is refused with 1191 or 1193 when that was not kept,
    // instead of being applied twice; 1190 when that cannot be told. On a connection to the host, its own identities
    // serve instead. Only a method that the host serves takes one.
    void IdentificaProximaOperacao(const IdentidadeChamada& identidade, bool reenviada);

    // ---- The master service: settings, versions, the printers' control and log, files

    HRESULT LeVersao(const CCFDadosInicializa& inicializa, CCFDadosInfVersao* dados);
    HRESULT FazConversao(const CCFDadosInicializa& inicializa);
    HRESULT GetListaImpressoras(CCFArray<CCFDadosImpressora>* lista);
    HRESULT GravaMestre(const CCFDadosMestre* dados);
    HRESULT LeMestre(CCFDadosMestre* dados);
    HRESULT GravaMestreAuxiliar(const CCFDadosMestreAuxiliar* dados);
    HRESULT LeMestreAuxiliar(CCFDadosMestreAuxiliar* dados);
    HRESULT GravaMestreFilial(uint32_t filial, const CCFDadosMestreFilial* dados);
    // The width of tipoLeitura varies across the class: 16 bits here, 8 bits for price tables,
    // payment terms and printers, 32 bits for coupons. C++ converts a wider integer argument
    // silently, so 256 given to an 8-bit parameter arrives as 0, and 65536 given to a 16-bit one
    // does too. Check the width before reusing a value from another group.
    HRESULT LeMestreFilial(uint32_t filial, CCFDadosMestreFilial* dados, uint16_t tipoLeitura);
    HRESULT AtualizaDataSincronizacao(const CCFDadosInfoSincronizacao* dados);
    HRESULT BuscaMonitoramentoSincronizacao(const _REG_CF_FILTRO_MONITORAMENTO_SINCRONIZACAOPS& filtro,
                                            CCFArray<CCFDadosMonitoramentoSincronizacao>* lista);
    HRESULT LeCredenciamentoPAF(uint32_t filial, CCFDadosCredenciamentoPAF* dados);
    HRESULT LeCRZEnvioFisco(std::string_view numeroSerial, uint32_t* crz);
    HRESULT AtualizaCRZEnvioFisco(std::string_view numeroSerial, uint32_t crz, bool ignorarAnterior);
    // The key goes in by value and comes out through chaveSaida, a numeric output that is set to
    // zero before the service is called. One variable can serve for both, but its old value is
    // lost: if it holds 7, the service receives 7, the variable becomes 0, and a failure can leave
    // it so. Keep a copy when the old key is still needed. GravaExportacao, GravaPVDAV and
    // GravaMapaResumo have the same pair.
    HRESULT GravaTrocaOperador(uint64_t chaveEntrada, const CCFDadosTrocaOperador* dados, uint64_t* chaveSaida);
    // Reads records whose keys are already known, the second step after
    // BuscaPonteirosTrocaOperador has turned a filter into keys. BuscaTrocaOperador goes from
    // filter to records in one call, but offers no tipoLeitura. The span only borrows the keys, so
    // the array behind it must neither die nor be resized before the call returns.
    HRESULT LePonteirosTrocaOperador(std::span<const uint64_t> chaves, CCFArray<CCFDadosTrocaOperador>* lista,
                                     uint16_t tipoLeitura);
    HRESULT BuscaPonteirosTrocaOperador(const _REG_CF_FILTRO_TROCA_OPERADORPS& filtro,
                                        CCFDono<_REG_CF_LISTA_CHAVE_COMPOSTAPS>* lista);
    HRESULT BuscaTrocaOperador(const _REG_CF_FILTRO_TROCA_OPERADORPS& filtro, CCFArray<CCFDadosTrocaOperador>* lista);
    // The list is not const, so the call may write into the caller's elements.
    // SetIntegracaoBaseServidorTrocaOperador takes its list const and can give nothing back
    // through it. The printer control, coupon, cash movement and daily-summary lists follow the
    // same split.
    HRESULT GravaListaTrocaOperador(CCFArray<CCFDadosTrocaOperador>* lista);
    HRESULT SetIntegracaoBaseServidorTrocaOperador(const CCFArray<CCFDadosTrocaOperador>* lista);
    HRESULT GravaDataAtualizacoes(uint32_t cadastros);
    HRESULT LeControleECF(std::string_view numeroSerial, CCFDadosControleEmissorECF* dados);
    HRESULT GravaControleECF(std::string_view numeroSerial, const CCFDadosControleEmissorECF* dados);
    HRESULT GravaListaControleECF(CCFArray<CCFDadosControleEmissorECF>* lista);
    HRESULT SetIntegracaoBaseServidorControleECF(const CCFArray<CCFDadosControleEmissorECF>* lista);
    // The log's rows arrive in the same data object that LeControleECF fills, so a change to
    // CCFDadosControleEmissorECF touches both uses.
    HRESULT BuscaLogCOO(const _REG_CF_FILTRO_LOG_COOPS& filtro, CCFArray<CCFDadosControleEmissorECF>* lista);
    HRESULT BuscaAtalhos(uint32_t tela, CCFArray<CCFDadosAtalho>* lista);
    HRESULT GravaAtalhos(const CCFArray<CCFDadosAtalho>* lista);
    HRESULT GravaExportacao(uint32_t ponteiroEntrada, const CCFDadosExportacao* dados, uint32_t* ponteiroSaida);
    HRESULT BuscaPonteirosExportacao(const _REG_CF_FILTRO_EXPORTACAOPS& filtro, CCFDono<_REG_CF_PONTEIROSPS>* lista);
    HRESULT BuscaExportacao(const _REG_CF_FILTRO_EXPORTACAOPS& filtro, CCFArray<CCFDadosExportacao>* lista,
                            uint16_t tipoLeitura);
    // Pointers are 32 bits wide here and for printers, while operator changes, pre-sales and daily
    // summaries use 64-bit keys. The spans keep the two apart at compile time, but a single key
    // passed by value is cut silently: 0x200000001 becomes 1 in a 32-bit parameter.
    HRESULT LePonteirosExportacao(std::span<const uint32_t> ponteiros, CCFArray<CCFDadosExportacao>* lista,
                                  uint16_t tipoLeitura);
    HRESULT ExcluirExportacao(uint32_t ponteiro);
    HRESULT LeVersaoSistema(CCFDadosVersao* dados);
    HRESULT BuscaListaArquivos(std::string_view numeroSerial, uint32_t arquivos, CCFArray<std::string>* nomes);
    HRESULT BuscaListaArquivosRDZFISCO(uint32_t situacao, std::string* pastaRaiz, CCFArray<std::string>* nomes);
    HRESULT EnviaArquivoServidor(CFFileTransfer_SpecFolders area, std::string_view path, uint32_t opcoes,
                                 std::span<const uint8_t> dados);
    // Takes no offset or length, so the content comes back in one vector, just as
    // EnviaArquivoServidor takes it in one span; size memory for the largest file. The pair of
    // area and path names the file in all three calls, but the third argument differs: options,
    // then the output, then reservado.
    HRESULT BuscaArquivoServidor(CFFileTransfer_SpecFolders area, std::string_view path, std::vector<uint8_t>* dados,
                                 uint32_t reservado);
    HRESULT RemoveArquivoServidor(CFFileTransfer_SpecFolders area, std::string_view path, uint32_t reservado);
    // The findings are rows of the list. An output list is by default filled on success only, so 0
    // says that the call ran, not that the list is empty.
    HRESULT ExecutaCheck(const _REG_CF_FILTRO_CHECKPS& filtro, CCFArray<CCFDadosTipoMensagem>* lista);
    HRESULT ExecutaAtualizaInfoFiscal(const _REG_CF_FILTRO_ATUALIZA_INFO_FISCALPS& filtro,
                                      CCFArray<CCFDadosTipoMensagem>* lista);
    HRESULT GravaParametrosIntegracaoZafirela(const CCFDadosParametrosIntegracaoZafirela* dados);
    HRESULT LeParametrosIntegracaoZafirela(CCFDadosParametrosIntegracaoZafirela* dados);

    // ---- The ERP-connection service: session, registers, prices and stock

    HRESULT GetListaEmpresas(CCFArray<CCFDadosBaseDados>* lista);
    HRESULT FazLogin(const CCFDadosInicializa& inicializa, CCFDadosUsuario* dados);
    HRESULT GetRazaoSocial(const CCFDadosInicializacaoIn* entrada, CCFDadosInicializacaoOut* dados);
    // Takes no argument, so it can name neither a user nor a session: it concerns whatever session
    // goes with the current connection.
    HRESULT EncerraSessao();
    HRESULT AtualizarBaseDados(uint32_t cadastros);
    HRESULT GravaInformacoesECF(CCFDadosEmissorECF* dados);
    HRESULT ExisteNumeroCaixaECF(const CCFDadosEmissorECF& entrada, uint32_t* ponteiro);
    HRESULT LeEmpresa(CCFDadosEmpresa* dados);
    // Codes and serial numbers travel as string_view, which owns nothing and carries its own
    // length. A literal or a std::string converts by itself, but a null const char* must not be
    // passed, because building a view from one is undefined behaviour. A view kept in a variable
    // must not outlive its text.
    HRESULT ExisteFilial(std::string_view codigo, CCFDadosFilial* dados);
    HRESULT LeFilial(uint32_t filial, CCFDadosFilial* dados);
    HRESULT BuscaFiliais(const _REG_CF_FILTRO_FILIALPS& filtro, CCFArray<CCFDadosFilial>* lista);
    HRESULT GetLogoFilial(uint32_t filial, CCFArray<uint8_t>* bytes);
    HRESULT GetCertificadoFilial(uint32_t filial, CCFDadosCertificado* dados);
    HRESULT LeUsuario(uint32_t usuario, CCFDadosUsuario* dados);
    HRESULT BuscaUsuarios(const _REG_CF_FILTRO_USUARIOPS& filtro, CCFArray<CCFDadosUsuario>* lista);
    HRESULT GravaPermissaoUsuario(uint32_t usuario, const CCFDadosUsuarioPermissao* dados);
    HRESULT LePermissaoUsuario(uint32_t usuario, CCFDadosUsuarioPermissao* dados);
    HRESULT ExisteVendedor(std::string_view codigo, CCFDadosVendedor* dados);
    HRESULT LeVendedor(uint32_t ponteiro, CCFDadosVendedor* dados);
    HRESULT BuscaVendedores(const _REG_CF_FILTRO_VENDEDORPS& filtro, CCFArray<CCFDadosVendedor>* lista);
    HRESULT ExisteCliente(std::string_view codigo, CCFDadosCliente* dados);
    HRESULT LeCliente(uint32_t ponteiro, CCFDadosCliente* dados);
    HRESULT BuscaClientes(const _REG_CF_FILTRO_CLIENTEPS& filtro, CCFArray<CCFDadosCliente>* lista);
    HRESULT GetFornecedor(uint32_t ponteiroTalvo, CCFDadosCliente* dados);
    HRESULT ExisteTabelaPreco(uint8_t tipo, std::string_view codigo, CCFDadosTabelaPreco* dados, uint8_t tipoLeitura);
    HRESULT LeTabelaPreco(uint32_t ponteiro, CCFDadosTabelaPreco* dados, uint8_t tipoLeitura);
    HRESULT BuscaTabelasPreco(const _REG_CF_FILTRO_TABELA_PRECOPS& filtro, CCFArray<CCFDadosTabelaPreco>* lista,
                              uint8_t tipoLeitura);
    // Branch, product and price table are three uint32_t in a row, so the compiler accepts them in
    // any order. Check each call against this declaration.
    HRESULT GetPrecoUnitarioVenda(uint32_t filial, uint32_t chaveProduto, uint32_t tabelaPreco,
                                  CCFDadosTabelaPrecoValor* dados);
    HRESULT ExisteProdutoServico(uint8_t tipo, std::string_view codigo, CCFDadosProdutoServico* dados,
                                 uint16_t tipoLeitura);
    HRESULT LeProdutoServico(uint32_t chaveProduto, CCFDadosProdutoServico* dados, uint16_t tipoLeitura);
    HRESULT BuscaProdutoServico(const _REG_CF_FILTRO_PRODUTO_SERVICOPS& filtro, CCFArray<CCFDadosProdutoServico>* lista,
                                uint16_t tipoLeitura);
    HRESULT BuscaProdutoServicoPorCategoria(uint32_t filial, const CCFArray<uint32_t>* categorias,
                                            CCFArray<CCFDadosProdutoServico>* lista, uint16_t tipoLeitura);
    // Gives bare 32-bit pointers in a CCFArray, not in a CCFDono as the printer search does. No
    // read here takes a list of product pointers, so the records are read one at a time with
    // LeProdutoServico. The classification search works the same way with
    // LeClassificacaoProdutoServico.
    HRESULT BuscaPonteirosProdutoServico(const _REG_CF_FILTRO_PRODUTO_SERVICOPS& filtro, CCFArray<uint32_t>* ponteiros);
    HRESULT ExisteClassificacaoProdutoServico(uint8_t tipo, std::string_view codigo,
                                              CCFDadosProdutoServicoClassificacao* dados);
    HRESULT LeClassificacaoProdutoServico(uint32_t ponteiro, CCFDadosProdutoServicoClassificacao* dados);
    HRESULT BuscaClassificacaoProdutoServico(const _REG_CF_FILTRO_PRODUTO_SERVICO_CLASSIFICACAOPS& filtro,
                                             CCFArray<CCFDadosProdutoServicoClassificacao>* lista);
    HRESULT BuscaPonteirosClassificacaoProdutoServico(const _REG_CF_FILTRO_PRODUTO_SERVICO_CLASSIFICACAOPS& filtro,
                                                      CCFArray<uint32_t>* ponteiros);
    HRESULT ExisteFormaPagto(std::string_view codigo, CCFDadosFormaPagto* dados);
    HRESULT LeFormaPagto(uint32_t ponteiro, CCFDadosFormaPagto* dados);
    HRESULT BuscaFormasPagto(const _REG_CF_FILTRO_FORMA_PAGAMENTOPS& filtro, CCFArray<CCFDadosFormaPagto>* lista);
    HRESULT ExisteCondicaoPagto(std::string_view codigo, CCFDadosCondicaoPagto* dados, uint8_t tipoLeitura);
    HRESULT LeCondicaoPagto(uint32_t ponteiro, CCFDadosCondicaoPagto* dados, uint8_t tipoLeitura);
    HRESULT BuscaCondicaoPagto(const _REG_CF_FILTRO_CONDICAO_PAGAMENTOPS& filtro,
                               CCFArray<CCFDadosCondicaoPagto>* lista, uint8_t tipoLeitura);
    HRESULT BuscaSaldoEstoque(const _REG_CF_FILTRO_SALDO_ESTOQUEPS& filtro, CCFArray<CCFDadosSaldoEstoque>* lista);
    HRESULT BuscaSaldoLoteEstoque(const _REG_CF_FILTRO_SALDO_LOTE_ESTOQUEPS& filtro,
                                  CCFArray<CCFDadosSaldoLoteEstoque>* lista);
    HRESULT BuscaLoteEstoque(const CCFArray<CCFDadosKeyLoteEstoque>* chaves, CCFArray<CCFDadosLoteEstoque>* lista);
    // One branch goes with the whole list, as the last argument.
    HRESULT MovimentaSaldoEstoque(const CCFArray<CCFDadosMovimentacaoEstoque>* lista, uint32_t filial);
    HRESULT AtualizaSaldoEstoque(CCFDadosAtualizaCtrlEstoque* dados);
    HRESULT AtualizaUltimaRDZ(const CCFDadosAtualizaCtrlEstoque& entrada, CCFDadosAtualizaCtrlEstoque* dados);
    HRESULT AtualizaMesAnoEstoqueEnvioFisco(uint32_t filial, uint32_t mesAno, bool ignorarAnterior);
    HRESULT LeCtrlEstoque(uint32_t filial, CCFDadosCtrlEstoque* dados);
    HRESULT BuscaSaldoEstoquePeriodo(uint32_t filial, uint32_t dataFinal, CCFArray<CCFDadosInventario>* lista);
    HRESULT LeUnidadeMedida(uint32_t ponteiro, CCFDadosUnidadeMedida* dados);
    HRESULT LeEmissorECF(uint32_t ponteiro, CCFDadosEmissorECF* dados, uint8_t tipoLeitura);
    HRESULT LeEmissorECFFromSerial(std::string_view numeroSerial, CCFDadosEmissorECF* dados, uint8_t tipoLeitura);
    HRESULT BuscaPonteirosEmissorECF(const _REG_CF_FILTRO_EMISSOR_ECFPS& filtro, CCFDono<_REG_CF_PONTEIROSPS>* lista);
    HRESULT LePonteirosEmissorECF(std::span<const uint32_t> ponteiros, CCFArray<CCFDadosEmissorECF>* lista,
                                  uint8_t tipoLeitura);
    HRESULT BuscaEmissorECF(const _REG_CF_FILTRO_EMISSOR_ECFPS& filtro, CCFArray<CCFDadosEmissorECF>* lista,
                            uint8_t tipoLeitura);
    HRESULT AtualizaEmissorECF(const _REG_CF_INFO_EMISSOR_ECFPS* registro, CCFDadosEmissorECF* dados);
    HRESULT ExisteMensagem(std::string_view codigo, CCFDadosMensagem* dados);
    HRESULT LeMensagem(uint32_t ponteiro, CCFDadosMensagem* dados);
    HRESULT BuscaMensagem(CCFArray<CCFDadosMensagem>* lista);
    HRESULT LeNaturezaOperacao(uint32_t filial, uint32_t data, std::string_view classificacao,
                               CCFDadosNaturezaOperacao* dados);
    // The number of arguments picks the overload: four for the branch, date and classification
    // form, two for this one. __builtin_FUNCTION gives the bare method name, so a trace line made
    // with it reads the same for both.
    HRESULT LeNaturezaOperacao(const _REG_CF_FILTRO_NATUREZA_OPERACAOPS* filtro, CCFDadosNaturezaOperacao* dados);
    HRESULT LeConfiguracoes(CCFDadosConfiguracoes* dados);
    HRESULT GetPosicaoFinanceira(const _REG_CF_FILTRO_POSICAO_FINANCEIRAPS& filtro, CCFDadosPosicaoFinanceira* dados);
    HRESULT GetLimiteCredito(const _REG_CF_FILTRO_LIMITE_CREDITOPS& filtro, CCFDadosLimiteCredito* dados);
    HRESULT LeEquipamento(uint32_t ponteiro, CCFDadosEquipamento* dados);
    HRESULT ExisteEquipamento(std::string_view codigo, CCFDadosEquipamento* dados);
    HRESULT BuscaEquipamentos(const _REG_CF_FILTRO_EQUIPAMENTOPS& filtro, CCFArray<CCFDadosEquipamento>* lista);
    HRESULT LeMarcaModelo(uint32_t ponteiro, CCFDadosMarcaModelo* dados);
    HRESULT ExisteMarcaModelo(uint8_t tipo, std::string_view codigo, CCFDadosMarcaModelo* dados);
    HRESULT BuscaMarcaModelo(const _REG_CF_FILTRO_MARCA_MODELOPS& filtro, CCFArray<CCFDadosMarcaModelo>* lista);
    HRESULT LeCategoriaProduto(uint32_t ponteiro, CCFDadosCategoria* dados);
    HRESULT ExisteCategoriaProduto(std::string_view codigo, CCFDadosCategoria* dados);
    HRESULT BuscaCategoriaProduto(const _REG_CF_FILTRO_CATEGORIAPS& filtro, CCFArray<CCFDadosCategoria>* lista);
    // The filter goes by pointer here and in the second LeNaturezaOperacao, while the other Busca
    // methods that take a filter want a reference. A call copied from one of those needs an added
    // &.
    HRESULT BuscaListaNotaFiscal(const _REG_CF_FILTRO_NOTA_FISCALPS* filtro, CCFArray<CCFDadosNotaFiscal>* lista);
    HRESULT GetDadosAtoCotepe(uint32_t filial, CCFDadosAtoCotepe* dados);

    // ---- The coupon service

    HRESULT BuscaPonteirosCupomFiscal(const _REG_CF_FILTRO_CUPOMPS& filtro,
                                      CCFDono<_REG_CF_LISTA_POSICAO_CUPOMPS>* lista);
    // A coupon is read by its position record, not by an integer key. GravarDadosNotaFiscal and
    // RemoveCupomFiscal name it the same way, while the fiscal-note integration calls take a
    // 64-bit key. The two cannot be mixed by accident, since an integer does not convert to the
    // position record by itself.
    HRESULT LePonteirosCupomFiscal(std::span<const _REG_CF_POSICAO_CUPOMPS> posicoes, CCFArray<CCFDadosCupom>* lista,
                                   uint32_t tipoLeitura);
    HRESULT GravaCupomFiscal(CCFDadosCupom* dados);
    HRESULT GravaListaCupomFiscal(CCFArray<CCFDadosCupom>* lista);
    HRESULT GravarDadosNotaFiscal(const _REG_CF_POSICAO_CUPOMPS& posicao, const CCFDadosCupom* dados);
    // Date and printer are both uint32_t, so swapping them compiles and asks for another coupon.
    HRESULT LeUltimoCupomFiscal(uint32_t dataMovimentacao, uint32_t emissorECF, CCFDadosCupom* dados,
                                uint32_t tipoLeitura);
    HRESULT BuscaCupomFiscal(const _REG_CF_FILTRO_CUPOMPS& filtro, CCFArray<CCFDadosCupom>* lista,
                             uint32_t tipoLeitura);
    HRESULT SetIntegracaoBaseServidorCupomFiscal(const CCFArray<CCFDadosCupom>* lista);
    HRESULT GravaIntegracaoNotaFiscal(uint64_t chave, const CCFDadosCupomNotaFiscal* dados);
    // Has the same signature as GravaIntegracaoNotaFiscal, so the compiler cannot tell when the
    // wrong one of the two is called.
    HRESULT GravaIntegracaoNFCe(uint64_t chave, const CCFDadosCupomNotaFiscal* dados);
    HRESULT DesfazIntegracaoNotaFiscal(uint64_t chave);
    HRESULT AcumulaMovimentoCaixa(const CCFDadosCupomMovimentoCaixa* dados);
    HRESULT GravaListaMovimentoCaixa(CCFArray<CCFDadosCupomMovimentoCaixa>* lista);
    HRESULT BuscaListaMovimentoCaixa(const _REG_CF_FILTRO_CUPOM_MOVIMENTO_CAIXAPS& filtro,
                                     CCFArray<CCFDadosCupomMovimentoCaixa>* lista);
    HRESULT SetIntegracaoBaseServidorMovimentoCaixa(const CCFArray<CCFDadosCupomMovimentoCaixa>* lista);
    HRESULT RemoveCupomFiscal(const _REG_CF_POSICAO_CUPOMPS& posicao);
    HRESULT SetIntegracaoBaseServidorCheque(const CCFArray<CCFDadosChequeRecebido>* lista);
    HRESULT BuscaListaChequeRecebido(const _REG_CF_FILTRO_CHEQUE_RECEBIDOPS& filtro,
                                     CCFArray<CCFDadosChequeRecebido>* lista);
    HRESULT GravaListaRetiradaCheque(CCFArray<CCFDadosChequeRecebido>* lista);
    HRESULT BuscaListaValorFormaPagamento(const _REG_CF_FILTRO_VALOR_FORMA_PAGAMENTOPS& filtro,
                                          CCFArray<CCFDadosValorFormaPagamento>* lista);
    // One flag applies to the whole list, so coupons that need different values go in separate
    // calls. AtualizaStatusIntegracaoCupomFiscal takes a span of status records, which can differ
    // within one call.
    HRESULT GravaIntegradoIntranetZafirela(const _REG_CF_LISTA_POSICAO_CUPOMPS* posicoes, uint8_t integrado);
    HRESULT AtualizaStatusIntegracaoCupomFiscal(std::span<const _REG_CF_CUPOM_FISCAL_STATUS_INTEGRACAOPS> status);

    // ---- The pre-sale and DAV service

    HRESULT BuscaPonteirosPVDAV(const _REG_CF_FILTRO_PVDAVPS& filtro, CCFDono<_REG_CF_LISTA_CHAVE_COMPOSTAPS>* lista);
    HRESULT LePonteirosPVDAV(std::span<const uint64_t> chaves, CCFArray<CCFDadosPVDAV>* lista, uint16_t tipoLeitura);
    HRESULT BuscaPVDAV(const _REG_CF_FILTRO_PVDAVPS& filtro, CCFArray<CCFDadosPVDAV>* lista, uint16_t tipoLeitura);
    // retorno is an answer of its own, apart from the HRESULT. Like chaveSaida it is zeroed before
    // the call, so a 0 found there after a failure says nothing.
    HRESULT GravaPVDAV(uint64_t chaveEntrada, const CCFDadosPVDAV* dados, uint64_t* chaveSaida, uint32_t* retorno);
    HRESULT RelacionaPVDAVCupom(const CCFDadosPVDAVRelacaoCupom* dados);
    // alteracao and valor are adjacent and of the same type: (chave, 1, 2) and (chave, 2, 1) both
    // compile and ask for different things.
    HRESULT AlteraSituacaoPVDAV(uint64_t chave, uint8_t alteracao, uint8_t valor);
    HRESULT AdquirePVDAV(uint64_t chave, CCFDadosPVDAV* dados);
    // The PDF is made where the service runs. On a remote connection the name belongs to a file on
    // the host, and TrazArquivoImpresso, in the next section, is the call that copies such a file
    // here and removes the original.
    HRESULT ImprimeDAV(uint64_t chave, std::string* nomeArquivoPDF);
    HRESULT BuscaListaDAVsSubstituidos(uint64_t chave, CCFArray<uint64_t>* chaves);
    HRESULT BuscaQuantidadesPreBaixadas(const _REG_CF_FILTRO_PVDAVPS& filtro,
                                        CCFArray<CCFDadosPVDAV_QuantPreBaixada>* lista);

    // ---- The daily-summary service

    HRESULT BuscaPonteirosMapaResumo(const _REG_CF_FILTRO_MAPA_RESUMOPS& filtro,
                                     CCFDono<_REG_CF_LISTA_CHAVE_COMPOSTAPS>* lista);
    HRESULT GravaMapaResumo(uint64_t chaveEntrada, const CCFDadosMapaResumo* dados, uint64_t* chaveSaida);
    HRESULT GravaListaMapaResumo(CCFArray<CCFDadosMapaResumo>* lista);
    // Shares its signature with GravaListaMapaResumo, so only the name separates a synchronisation
    // save from an ordinary one. Both may write into the caller's list.
    HRESULT GravaListaMapaResumoSincronizacao(CCFArray<CCFDadosMapaResumo>* lista);
    HRESULT SetIntegracaoBaseServidorMapaResumo(const CCFArray<CCFDadosMapaResumo>* lista);
    HRESULT BuscaMapaResumo(const _REG_CF_FILTRO_MAPA_RESUMOPS& filtro, CCFArray<CCFDadosMapaResumo>* lista);
    HRESULT LePonteirosMapaResumo(std::span<const uint64_t> chaves, CCFArray<CCFDadosMapaResumo>* lista,
                                  uint16_t tipoLeitura);
    HRESULT ImprimeMapaResumo(const _REG_CF_CTRL_IMPRESSAO_MAPA_RESUMOPS& controle, std::string* nomeArquivoPDF);
    // Brings a PDF that a print left in the host's temporary folder to a new file in this machine's, whose name begins
    // with `prefixo`, and removes the host's copy whatever the copy gave. `local` is set once the copy is whole; S_OK
    // only when the removal succeeded too.
    HRESULT TrazArquivoImpresso(std::string_view nomeNoServidor, std::string_view prefixo, std::string* local);
    // Takes the control record without const, so this call may change it. ImprimeMapaResumo and
    // GravaImpressaoMapaResumo take the same type as const and leave the caller's record as it is.
    HRESULT BuscaNumeroRelatorioMap(_REG_CF_CTRL_IMPRESSAO_MAPA_RESUMOPS* controle);
    HRESULT GravaImpressaoMapaResumo(const _REG_CF_CTRL_IMPRESSAO_MAPA_RESUMOPS* registro);
    HRESULT BuscaStatusSincronizacao(CCFArray<CCFDadosMapaResumo>* lista);
    HRESULT AtualizaStatusIntegracaoMapaResumo(std::span<const _REG_CF_MAPA_RESUMO_STATUS_INTEGRACAOPS> status);

    // ---- The integration service

    HRESULT LeRegistroIntegracao(uint64_t chave, CCFDadosIntegracaoTalvo* dados);
    HRESULT GerarArquivoConvenio5795(const _REG_CF_PARAMETROS_CONVENIO_5795PS* parametros, std::string* nomeArquivo,
                                     bool assinar);
    HRESULT GerarArquivoCotepe0908(const _REG_CF_PARAMETROS_COTEPE_0908PS* parametros, std::string* nomeArquivo,
                                   bool assinar);
    // A CCFDono output is emptied first and then written directly by the service, with no copying
    // step that waits for success. Errors recorded before a failure can therefore still be there,
    // so read the list when the result is not zero too. A CCFArray would by default stay empty in
    // that case.
    HRESULT GeraIntegracaoMultipla(const _REG_CF_FILTRO_INTEGRACAO_MULTIPLAPS& filtro,
                                   CCFDono<_REG_CF_LISTA_INTEGRACAO_ERROPS>* erros);
    // No file name comes back from this or the other XML calls, unlike GerarArquivoConvenio5795
    // and GerarArquivoCotepe0908, which return it in nomeArquivo.
    HRESULT GerarArquivoXMLReducaoZ(uint64_t chave);
    HRESULT GerarArquivoXMLEstoque(uint32_t filial, uint32_t mesAno);
    HRESULT AssinarArquivosXMLReducaoZ();
    HRESULT EnviarArquivosXMLReducaoZ(std::string_view numeroSerial, uint32_t crzFinal, CCFDadosRetornoFisco* dados);
    // The second argument is a final date, while GerarArquivoXMLEstoque takes a month and year in
    // the same place. Both are uint32_t, so a value meant for one is accepted by the other.
    HRESULT EnviarArquivosXMLEstoque(uint32_t filial, uint32_t dataFinal, CCFDadosRetornoFisco* dados);
    HRESULT GeraNotaFiscal(uint64_t chave);
    HRESULT GeraNFCe(uint64_t chave);
    HRESULT GeraIntegracaoPVDAV(uint64_t chave, CCFDono<_REG_CF_LISTA_INTEGRACAO_ERROPS>* erros);
    HRESULT GeraIntegracaoMapaResumo(const _REG_CF_INTEGRACAO_MAPA_RESUMOPS* registro,
                                     CCFDono<_REG_CF_LISTA_INTEGRACAO_ERROPS>* erros);
    HRESULT GeraIntegracaoCupomFiscal(const _REG_CF_INTEGRACAO_CUPOM_FISCALPS* registro,
                                      CCFDono<_REG_CF_LISTA_INTEGRACAO_ERROPS>* erros);

    // ---- The report service

    HRESULT EmiteRelatorioCuponsEmitidos(std::string_view nomeArquivo, std::string_view razaoSocial,
                                         std::string_view relatorio, const CCFDadosFiltroRelCuponsEmitidos* filtro);
    // File name, company name and report name are three views in a row, and the compiler accepts
    // them in any order. Compare the result with 0 instead of using FAILED: a report without rows
    // gives 99, which is positive and so passes for success under SUCCEEDED.
    HRESULT EmiteRelatorioMapaResumo(std::string_view nomeArquivo, std::string_view razaoSocial,
                                     std::string_view relatorio, const CCFDadosFiltroRelMapaResumo* filtro);
    HRESULT EmiteRelatorioLogCOO(std::string_view nomeArquivo, std::string_view razaoSocial, std::string_view relatorio,
                                 const CCFDadosFiltroRelLogCOO* filtro);
    HRESULT EmiteRelatorioTotalizadores(std::string_view nomeArquivo, std::string_view razaoSocial,
                                        std::string_view relatorio, const CCFDadosFiltroRelTotalizadores* filtro);
    HRESULT EmiteRelatorioTrocaOperador(std::string_view nomeArquivo, std::string_view razaoSocial,
                                        std::string_view relatorio, const CCFDadosFiltroRelTrocaOperador* filtro);
    HRESULT EmiteRelatorioTotalizadoresAliquotas(std::string_view nomeArquivo, std::string_view razaoSocial,
                                                 std::string_view relatorio,
                                                 const CCFDadosFiltroRelTotalizadoresAliquotas* filtro);
    HRESULT EmiteRelatorioTotalVendas(std::string_view nomeArquivo, std::string_view razaoSocial,
                                      std::string_view relatorio, const CCFDadosFiltroRelTotalVendas* filtro);
    HRESULT EmiteRelatorioTransacoesTEF(std::string_view nomeArquivo, std::string_view razaoSocial,
                                        std::string_view relatorio, const CCFDadosFiltroRelTransacoesTEF* filtro);
    // Uses the same filter type as EmiteRelatorioCuponsEmitidos, so a field added to that filter
    // for one report reaches the other as well.
    HRESULT EmiteRelatorioPagamentosPorCupom(std::string_view nomeArquivo, std::string_view razaoSocial,
                                             std::string_view relatorio, const CCFDadosFiltroRelCuponsEmitidos* filtro);

    // ---- The ERP's report generator, which runs in the calling process

    HRESULT InicializaRelatorio(CCFDFDadosRelatorioInicializao* dados);
    HRESULT InicializaGerador(CCFDFDadosInicializaGerador* dados);
    HRESULT GetConfiguracaoGerador(CCFDFDadosConfiguracaoGerador* dados);
    // Answers for one index per call, so reading several chosen fields takes a loop. campo is
    // zeroed before the call: test the result before using it.
    HRESULT GetCampoEscolhidoGerador(uint16_t indice, uint16_t* campo);
    HRESULT ExecutaComandoGerador(uint32_t comando);
    // valor already carries its own length, so tamanho is a separate instruction to the generator.
    // It is signed, and a negative number is passed on as it is.
    HRESULT AdicionaStringGerador(std::string_view valor, int32_t tamanho);
    HRESULT AdicionaDetalheGerador(const CCFDFDadosAdicionaDetalheGerador* dados);

protected:
    // Called once the connection is made.
    virtual HRESULT OnInicializa() = 0;

private:
    // Drops the old connection before making the new one, so the two never exist together. The
    // flag is set last: if creating the connection throws, the object is left unconnected with the
    // flag false, not half switched.
    void Conectar(bool local);
    // Clears the connection and its flag, and nothing else. The last error can still be read
    // afterwards, and an identity set before Inicializa waits for the first operation after it,
    // which may be one that OnInicializa runs.
    void Desconectar();
    // Begins an operation: traces its name on the remote road and clears the last error.
    CCFOperacao Operacao(const char* nome = __builtin_FUNCTION());
    // Begins one of the report generator's, which runs in this process and leaves no trace line.
    CCFOperacao OperacaoNoProcesso();

    // One record serves all operations, so the pointer from GetUltimoErro keeps its address while
    // the content changes. FoiRecusada reads it too and must be asked before another operation
    // starts.
    CCFDadosErro m_ultimoErro;
    std::unique_ptr<CCFAcessoBase> m_acesso;
    bool m_conexaoLocal = false;
    // Holds one identity at most: setting a second before an operation replaces the first.
    // Whichever operation begins next uses it up, a read or a report generator call included, so
    // set it immediately before the call it is meant for.
    std::optional<ChamadaIdentificada> m_proximaIdentificada;
};
