#pragma once

#include <span>
#include <string_view>

#include "data/files/records/RegPsCadastros.h"
#include "data/files/records/RegPsProduto.h"
#include "data/records/CFDadosErro.h"
#include "data/records/RegistrosComuns.h"
#include "data/records/cadastro/CFDadosLimiteCredito.h"
#include "data/records/cadastro/CFDadosNaturezaOperacao.h"
#include "data/records/cadastro/CFDadosPosicaoFinanceira.h"
#include "data/records/cadastro/LeituraCadastro.h"
#include "data/records/empresa/CFDadosBaseDados.h"
#include "data/records/empresa/CFDadosCertificado.h"
#include "data/records/empresa/CFDadosInicializacaoIn.h"
#include "data/records/empresa/CFDadosInicializacaoOut.h"
#include "data/records/estoque/CFDadosAtualizaCtrlEstoque.h"
#include "data/records/estoque/CFDadosInventario.h"
#include "data/records/estoque/CFDadosKeyLoteEstoque.h"
#include "data/records/estoque/CFDadosLoteEstoque.h"
#include "data/records/estoque/CFDadosMovimentacaoEstoque.h"
#include "data/records/estoque/CFDadosSaldoLoteEstoque.h"
#include "data/records/livros/CFDadosAtoCotepe.h"
#include "data/records/notafiscal/ConsultaNotaFiscal.h"
#include "data/records/produto/CFDadosTabelaPrecoValor.h"
#include "data/records/produto/LeituraProduto.h"
#include "data/services/Servidor.h"

// Answers the questions about what comes from the ERP: most from the tables that the import fills, a few by asking the
// ERP at the moment. Nothing stays open or remembered between calls, and only writers take a lock.
//
// Le... reads the record at a position, even a deleted one; position 0 gives an empty record. Busca... lists what
// passes a filter. Existe... gives the first record that Busca... finds for a code, which is cut to the filter's field,
// and an empty record when there is none. `tipoLeitura` is a LeituraCadastro, unless the method says otherwise.
class CServidorConexaoTalvo : public CServidor {
public:
    HRESULT FuncaoGenerica(uint32_t funcao, const _REG_CF_FUNCAO_GENERICAPS& entrada, _REG_CF_FUNCAO_GENERICAPS* saida);

    // ---- The session, and what the ERP is asked at the moment. *erro gets the ERP's reason for a failure

    HRESULT BuscaListaBaseDados(_REG_CF_LISTA_BASE_DADOSPS* lista, _REG_CF_RETORNO_ERROPS* erro);
    // Needs no Inicializa, and reads no table: the user comes without branches, with its ERP key as its position.
    HRESULT FazLogin(const _REG_CF_INICIALIZAPS& sessao, const _REG_CF_USUARIOPS& login, _REG_CF_USUARIOPS* usuario,
                     _REG_CF_RETORNO_ERROPS* erro);
    HRESULT RazaoSocial(const _REG_CF_INICIALIZACAO_INPS& pedido, _REG_CF_INICIALIZACAO_OUTPS* resposta);
    HRESULT EncerraSessao();
    // Whether another printer has this one's till number.
    HRESULT ExisteNumeroCaixaECF(const _REG_CF_EMISSOR_ECFPS& emissor, uint32_t* existe);
    HRESULT GetLogoFilial(uint32_t ponteiroFilial, _REG_CF_LISTA_BYTESPS* logo);
    // When the ERP refuses, the record is empty and the result is kERPSemDados, which is not a failure.
    HRESULT GetCertificadoFilial(uint32_t ponteiroFilial, _REG_CF_CERTIFICADOPS* certificado);
    // As a customer of position 0. Only on the server.
    HRESULT GetFornecedor(uint32_t ponteiroTalvo, _REG_CF_CLIENTEPS* fornecedor);

    // ---- The company, its branches and its users

    HRESULT LeEmpresa(_REG_CF_EMPRESAPS* empresa);
    // Among the branches of the session's user.
    HRESULT ExisteFilial(std::string_view codigo, _REG_CF_FILIALPS* filial);
    HRESULT LeFilial(uint32_t ponteiro, _REG_CF_FILIALPS* filial);
    HRESULT BuscaFiliais(const _REG_CF_FILTRO_FILIALPS& filtro, _REG_CF_LISTA_FILIALPS* lista);
    HRESULT LeUsuario(uint32_t ponteiro, _REG_CF_USUARIOPS* usuario);
    HRESULT BuscaUsuario(const _REG_CF_FILTRO_USUARIOPS& filtro, _REG_CF_LISTA_USUARIOPS* lista);
    // A deleted user keeps no permission.
    HRESULT GravaPermissaoUsuario(uint32_t ponteiroUsuario, const _REG_CF_USUARIO_PERMISSAOPS& permissoes);
    // Without a record of their own, a supervisor has every permission and anyone else none.
    HRESULT LePermissaoUsuario(uint32_t ponteiroUsuario, _REG_CF_USUARIO_PERMISSAOPS* permissoes);

    // ---- The import

    // Imports the tables (bits of FlagCadastro) from the ERP. Only on the server.
    HRESULT AtualizaDados(_REG_CF_RETORNO_ERROPS* erro, uint32_t cadastros);
    // Sends a printer's serial and till numbers, brand and model to the ERP, and imports the printers again.
    HRESULT GravaInformacoesECF(const _REG_CF_EMISSOR_ECFPS& emissor);

    // ---- Sellers and customers, listed by name

    HRESULT ExisteVendedor(std::string_view codigo, _REG_CF_VENDEDORPS* vendedor);
    HRESULT LeVendedor(uint32_t ponteiro, _REG_CF_VENDEDORPS* vendedor);
    HRESULT BuscaVendedores(const _REG_CF_FILTRO_VENDEDORPS& filtro, _REG_CF_LISTA_VENDEDORPS* lista);
    // The text may also be the digits of a CNPJ or CPF.
    HRESULT ExisteCliente(std::string_view codigo, _REG_CF_CLIENTEPS* cliente);
    HRESULT LeCliente(uint32_t ponteiro, _REG_CF_CLIENTEPS* cliente);
    HRESULT BuscaClientes(const _REG_CF_FILTRO_CLIENTEPS& filtro, _REG_CF_LISTA_CLIENTEPS* lista);
    // The position of the live customer with this ERP key, the first by name; key 0 gives position 0. False, with
    // position 0, when none has it or the search fails.
    bool GetPonteiroClienteFromPonteiroTalvo(uint32_t ponteiroTalvo, uint32_t* ponteiro);

    // ---- Prices

    HRESULT ExisteTabelaPreco(uint8_t tipoProdutoServico, std::string_view codigo, _REG_CF_TABELA_PRECOPS* tabela,
                              uint8_t tipoLeitura);
    HRESULT LeTabelaPreco(uint32_t ponteiro, _REG_CF_TABELA_PRECOPS* tabela, uint8_t tipoLeitura);
    HRESULT BuscaTabelasPreco(const _REG_CF_FILTRO_TABELA_PRECOPS& filtro, _REG_CF_LISTA_TABELA_PRECOPS* lista,
                              uint8_t tipoLeitura);
    // Looks at no deleted mark and no validity. Having no price is a success, with zeros; a kit that contains itself
    // fails with E_INVALIDARG.
    HRESULT GetPrecoUnitarioVenda(uint32_t filial, uint32_t chaveProduto, uint32_t tabelaPreco,
                                  _REG_CF_TABELA_PRECO_VALORPS* valor);

    // ---- Products and services. `tipoLeitura` is a LeituraProduto.

    // By the whole code. Where several items have it, the master settings say which kind of code wins.
    HRESULT ExisteProdutoServico(uint8_t tipoProdutoServico, std::string_view codigo, _REG_CF_PRODUTO_SERVICOPS* item,
                                 uint16_t tipoLeitura);
    HRESULT LeProdutoServico(uint32_t chaveProduto, _REG_CF_PRODUTO_SERVICOPS* item, uint16_t tipoLeitura);
    HRESULT BuscaProdutoServico(const _REG_CF_FILTRO_PRODUTO_SERVICOPS& filtro, _REG_CF_LISTA_PRODUTO_SERVICOPS* lista,
                                uint16_t tipoLeitura);
    // Includes deleted items.
    HRESULT BuscaProdutoServicoPorCategoria(uint32_t filial, const _REG_CF_PONTEIROSPS& categorias,
                                            _REG_CF_LISTA_PRODUTO_SERVICOPS* lista, uint16_t tipoLeitura);
    HRESULT BuscaPonteirosProdutoServico(const _REG_CF_FILTRO_PRODUTO_SERVICOPS& filtro, _REG_CF_PONTEIROSPS* lista);
    HRESULT ExisteClassificacaoProdutoServico(uint8_t tipoProdutoServico, std::string_view codigo,
                                              _REG_CF_PRODUTO_SERVICO_CLASSIFICACAOPS* classificacao);
    HRESULT LeClassificacaoProdutoServico(uint32_t ponteiro, _REG_CF_PRODUTO_SERVICO_CLASSIFICACAOPS* classificacao);
    HRESULT BuscaClassificacaoProdutoServico(const _REG_CF_FILTRO_PRODUTO_SERVICO_CLASSIFICACAOPS& filtro,
                                             _REG_CF_LISTA_PRODUTO_SERVICO_CLASSIFICACAOPS* lista);
    HRESULT BuscaPonteirosClassificacaoProdutoServico(const _REG_CF_FILTRO_PRODUTO_SERVICO_CLASSIFICACAOPS& filtro,
                                                      _REG_CF_PONTEIROSPS* lista);
    HRESULT LeUnidadeMedida(uint32_t ponteiro, _REG_CF_UNIDADE_MEDIDAPS* unidade);

    // ---- Categories. A code of one character is a group, which holds the codes that begin with it.

    // Leaves the group 0.
    HRESULT LeCategoriaProduto(uint32_t ponteiro, _REG_CF_CATEGORIAPS* categoria);
    HRESULT ExisteCategoriaProduto(std::string_view codigo, _REG_CF_CATEGORIAPS* categoria);
    // By code. Includes deleted categories, and leaves out those that have no group.
    HRESULT BuscaCategoriaProduto(const _REG_CF_FILTRO_CATEGORIAPS& filtro, _REG_CF_LISTA_CATEGORIAPS* lista);

    // ---- Stock. CEstoqueFiliais has the rules of the balances; lots and inventories are asked of the ERP.

    HRESULT BuscaSaldoEstoque(const _REG_CF_FILTRO_SALDO_ESTOQUEPS& filtro, _REG_CF_LISTA_SALDO_ESTOQUEPS* lista);
    HRESULT MovimentaSaldoEstoque(std::span<const _REG_CF_MOVIMENTACAO_ESTOQUEPS> movimentos, uint32_t filial);
    HRESULT AtualizaSaldoEstoque(const _REG_CF_ATUALIZA_CTRL_ESTOQUEPS& atualizacao);
    HRESULT AtualizaUltimaRDZ(const _REG_CF_ATUALIZA_CTRL_ESTOQUEPS& reducao,
                              _REG_CF_ATUALIZA_CTRL_ESTOQUEPS* primeira);
    HRESULT AtualizaMesAnoEstoqueEnvioFisco(uint32_t filial, uint32_t mesAno, bool ignorarAnterior);
    HRESULT LeCtrlEstoque(uint32_t filial, _REG_CF_CTRL_ESTOQUEPS* controle);
    HRESULT BuscaSaldoLoteEstoque(const _REG_CF_FILTRO_SALDO_LOTE_ESTOQUEPS& filtro,
                                  _REG_CF_LISTA_SALDO_LOTE_ESTOQUEPS* lista);
    // Fails with E_UNEXPECTED when the ERP gives fewer lots than there are keys.
    HRESULT BuscaLoteEstoque(std::span<const _REG_CF_KEY_LOTE_ESTOQUEPS> chaves,
                             std::span<_REG_CF_LOTE_ESTOQUEPS> lotes);
    // Leaves out the items that the product table lacks.
    HRESULT BuscaSaldoEstoquePeriodo(uint32_t filial, uint32_t dataFinal, _REG_CF_LISTA_INVENTARIOPS* lista);

    // ---- Messages and the ERP's configuration

    // The last live message with the code.
    HRESULT ExisteMensagem(std::string_view codigo, _REG_CF_MENSAGEMPS* mensagem);
    HRESULT LeMensagem(uint32_t ponteiro, _REG_CF_MENSAGEMPS* mensagem);
    HRESULT BuscaMensagem(_REG_CF_LISTA_MENSAGEMPS* lista);
    HRESULT LeConfiguracoes(_REG_CF_CONFIGURACOESPS* configuracoes);

    // ---- Fiscal and financial data, asked of the ERP. A replica refuses all but the first.

    HRESULT LeNaturezaOperacao(const _REG_CF_FILTRO_NATUREZA_OPERACAOPS& filtro, _REG_CF_NATUREZA_OPERACAOPS* natureza);
    // With the positions of customers, items and payment forms; 0 for one that the shop does not have.
    HRESULT BuscaListaNotaFiscal(const _REG_CF_FILTRO_NOTA_FISCALPS& filtro, _REG_CF_LISTA_NOTA_FISCALPS* lista);
    HRESULT GetDadosAtoCotepe(uint32_t filial, _REG_CF_DADOS_ATO_COTEPEPS* dados);
    HRESULT GetPosicaoFinanceira(const _REG_CF_FILTRO_POSICAO_FINANCEIRAPS& filtro,
                                 _REG_CF_POSICAO_FINANCEIRAPS* posicao);
    HRESULT GetLimiteCredito(const _REG_CF_FILTRO_LIMITE_CREDITOPS& filtro, _REG_CF_LIMITE_CREDITOPS* limite);

    // ---- Payment forms, listed by description, and payment conditions

    HRESULT ExisteFormaPagto(std::string_view codigo, _REG_CF_FORMA_PAGAMENTOPS* forma);
    HRESULT LeFormaPagto(uint32_t ponteiro, _REG_CF_FORMA_PAGAMENTOPS* forma);
    HRESULT BuscaFormasPagto(const _REG_CF_FILTRO_FORMA_PAGAMENTOPS& filtro, _REG_CF_LISTA_FORMA_PAGAMENTOPS* lista);
    HRESULT ExisteCondicaoPagto(std::string_view codigo, _REG_CF_CONDICAO_PAGAMENTOPS* condicao, uint8_t tipoLeitura);
    HRESULT LeCondicaoPagto(uint32_t ponteiro, _REG_CF_CONDICAO_PAGAMENTOPS* condicao, uint8_t tipoLeitura);
    HRESULT BuscaCondicaoPagto(const _REG_CF_FILTRO_CONDICAO_PAGAMENTOPS& filtro,
                               _REG_CF_LISTA_CONDICAO_PAGAMENTOPS* lista, uint8_t tipoLeitura);

    // ---- Fiscal printers

    HRESULT LeEmissorECF(uint32_t ponteiro, _REG_CF_EMISSOR_ECFPS* emissor, uint8_t tipoLeitura);
    // The first live printer with the serial number, else the first deleted one, else an empty record.
    HRESULT LeEmissorECFFromSerial(std::string_view numeroSerial, _REG_CF_EMISSOR_ECFPS* emissor, uint8_t tipoLeitura);
    HRESULT BuscaPonteirosEmissorECF(const _REG_CF_FILTRO_EMISSOR_ECFPS& filtro, _REG_CF_PONTEIROSPS* lista);
    HRESULT LePonteirosEmissorECF(std::span<const uint32_t> ponteiros, std::span<_REG_CF_EMISSOR_ECFPS> emissores,
                                  uint8_t tipoLeitura);
    HRESULT BuscaEmissorECF(const _REG_CF_FILTRO_EMISSOR_ECFPS& filtro, _REG_CF_LISTA_EMISSOR_ECFPS* lista,
                            uint8_t tipoLeitura);
    // Stores what a printer says of itself and gives its record, without the rates. A serial number that no printer has
    // fails with E_INVALIDARG.
    HRESULT AtualizaEmissorECF(const _REG_CF_INFO_EMISSOR_ECFPS& info, _REG_CF_EMISSOR_ECFPS* emissor);

    // ---- Equipment, which is found even when deleted, and brands and models

    HRESULT LeEquipamento(uint32_t ponteiro, _REG_CF_EQUIPAMENTOPS* equipamento);
    HRESULT ExisteEquipamento(std::string_view codigo, _REG_CF_EQUIPAMENTOPS* equipamento);
    HRESULT BuscaEquipamentos(const _REG_CF_FILTRO_EQUIPAMENTOPS& filtro, _REG_CF_LISTA_EQUIPAMENTOPS* lista);
    HRESULT LeMarcaModelo(uint32_t ponteiro, _REG_CF_MARCA_MODELOPS* marcaModelo);
    HRESULT ExisteMarcaModelo(uint8_t tipos, std::string_view codigo, _REG_CF_MARCA_MODELOPS* marcaModelo);
    HRESULT BuscaMarcaModelo(const _REG_CF_FILTRO_MARCA_MODELOPS& filtro, _REG_CF_LISTA_MARCA_MODELOPS* lista);
};
