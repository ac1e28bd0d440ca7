#pragma once

#include <functional>
#include <string_view>

#include "data/access/CFBaseParaRotinas.h"
#include "erp/link/ConexaoTalvo.h"

struct _REG_CF_DADOS_ATO_COTEPEPS;
struct _REG_CF_EMISSOR_ECFPS;
struct _REG_CF_FILTRO_LIMITE_CREDITOPS;
struct _REG_CF_FILTRO_NATUREZA_OPERACAOPS;
struct _REG_CF_FILTRO_POSICAO_FINANCEIRAPS;
struct _REG_CF_INICIALIZACAO_INPS;
struct _REG_CF_INICIALIZACAO_OUTPS;
struct _REG_CF_LIMITE_CREDITOPS;
struct _REG_CF_LISTA_BASE_DADOSPS;
struct _REG_CF_LISTA_BYTESPS;
struct _REG_CF_LISTA_NOTA_FISCALPS;
struct _REG_CF_NATUREZA_OPERACAOPS;
struct _REG_CF_POSICAO_FINANCEIRAPS;
struct REG_CF_CLIENTE;
struct REG_CF_USUARIO;

// Brings data from the ERP, for the company, user and session with which it was initialised.
class CCFAtualizaDadosTalvo : public CCFBaseParaRotinas {
public:
    // ---- The import of master data

    // Brings the tables (bits of FlagCadastro) up to date in the company's data folder, and renews their compressed
    // copies. It holds the locks of groups 1 to 8 while it runs, so the caller must hold none. A failure leaves the
    // tables as they were, unless it comes while they are being replaced: then the next import finishes this one, but
    // for the tables that a service wrote in between, which keep what was written.
    HRESULT AtualizaDados(uint32_t tabelas, CCFDadosErro* erro = nullptr);
    // Registers a fiscal printer in the ERP (`modo` is a ModoGravacaoECF) and imports the printers again.
    HRESULT GravaEmissorECF(const _REG_CF_EMISSOR_ECFPS& ecf, uint32_t modo, CCFDadosErro* erro = nullptr);

    // ---- Questions answered live
    //
    // Each opens an ERP session of its own and takes no lock. The output is zeroed first, without freeing anything; its
    // blocks are the caller's, to be freed as Blocos.h says. When the ERP fails or refuses, *erro (if given) says why.
    // A `chave` is the ERP's key; a pointer in an interface filter is a position in a table file.

    // Needs no company.
    HRESULT BuscaListaBaseDados(_REG_CF_LISTA_BASE_DADOSPS* lista, CCFDadosErro* erro = nullptr);
    HRESULT FazLogin(std::string_view apelido, std::string_view senha, REG_CF_USUARIO* usuario,
                     CCFDadosErro* erro = nullptr);
    HRESULT RazaoSocial(const _REG_CF_INICIALIZACAO_INPS& pedido, _REG_CF_INICIALIZACAO_OUTPS* resposta,
                        CCFDadosErro* erro = nullptr);
    HRESULT EncerraSessao(CCFDadosErro* erro = nullptr);
    // Branch 0 is every branch, and date 0 is now. A connection that is given is used and left open.
    HRESULT GetListaSaldoEstoque(uint32_t chaveFilial, uint32_t data, CCFArray<CCFDFDadosSaldoEstoque>* lista,
                                 CConexaoTalvo* conexao = nullptr, CCFDadosErro* erro = nullptr);
    HRESULT GetListaSaldoLoteEstoque(const REG_DFCF_FILTRO_SALDO_ESTOQUE_V08& filtro,
                                     CCFArray<CCFDFDadosSaldoEstoque>* lista, CCFDadosErro* erro = nullptr);
    // Leaves the positions of customers, products and payment forms 0.
    HRESULT BuscaListaNotaFiscal(const REG_DFCF_FILTRO_FT_NOTA_FISCAL_V09* filtro, _REG_CF_LISTA_NOTA_FISCALPS* lista,
                                 CCFDadosErro* erro = nullptr);
    HRESULT GetFornecedor(uint32_t chaveFornecedor, REG_CF_CLIENTE* fornecedor, CCFDadosErro* erro = nullptr);
    HRESULT GetLogoFilial(uint32_t chaveFilial, _REG_CF_LISTA_BYTESPS* logo, CCFDadosErro* erro = nullptr);
    HRESULT ImprimeNFCe(uint32_t chaveNotaFiscal, CCFDadosErro* erro = nullptr);

    // When the ERP refuses one of these, the result is kERPSemDados, which is not a failure.
    HRESULT GetDadosAtoCotepe(uint32_t chaveFilial, _REG_CF_DADOS_ATO_COTEPEPS* dados, CCFDadosErro* erro = nullptr);
    HRESULT GetNaturezaOperacao(const _REG_CF_FILTRO_NATUREZA_OPERACAOPS* filtro, _REG_CF_NATUREZA_OPERACAOPS* natureza,
                                CCFDadosErro* erro = nullptr);
    HRESULT GetPosicaoFinanceira(const _REG_CF_FILTRO_POSICAO_FINANCEIRAPS& filtro,
                                 _REG_CF_POSICAO_FINANCEIRAPS* posicao, CCFDadosErro* erro = nullptr);
    HRESULT GetLimiteCredito(const _REG_CF_FILTRO_LIMITE_CREDITOPS& filtro, _REG_CF_LIMITE_CREDITOPS* limite,
                             CCFDadosErro* erro = nullptr);

private:
    // One call of the binding.
    using Pergunta = std::function<bool(CConexaoTalvo& conexao, CCFDadosErro* erro)>;

    // S_OK only when the ERP answered.
    static HRESULT Consulta(CConexaoTalvo& conexao, CCFDadosErro* erro, const Pergunta& pergunta);
    // The same in a new session.
    HRESULT Consulta(CCFDadosErro* erro, const Pergunta& pergunta) const;
};
