#pragma once

#include <optional>

#include "data/records/cadastro/CFDadosEmissorECF.h"
#include "data/records/empresa/CFDadosFilial.h"
#include "fiscal/paf/CFGeradorArquivo.h"
#include "fiscal/paf/CFLinhas.h"
#include "fiscal/paf/Leituras.h"

struct REG_CF_PARAMETROS_REGISTROS_PAF {
    uint32_t ulPonteiroFilial;          // with ulPonteiroECF it may be 0, and receives that printer's branch
    uint32_t ulPonteiroECF;             // the only printer whose documents are listed; 0 for all of the branch
    uint32_t ulPonteiroECFNomeArquivo;  // names the file; by default ulPonteiroECF, or the first that had movement
    uint32_t ulDataInicial;
    uint32_t ulDataFinal;
    uint8_t cGerarProdutosEstoque;  // adds the prices and the stock
};

// The signed file of a branch's registers for a period: payments, prices, stock, DAVs, and each printer's reductions,
// coupons and other documents. One file per object, over a connection to the server.
class CCFGeradorArquivoRegistrosPAF : public CCFGeradorArquivo {
public:
    // With `produtos`, the stock is that of those product keys only. False, and no file, when no printer names it.
    bool GerarArquivo(REG_CF_PARAMETROS_REGISTROS_PAF* parametros, const CCFArray<uint32_t>* produtos = nullptr);
    // Empty until GerarArquivo has found the printer that names the file.
    std::string GetNomeArquivo() override { return m_nome; }

private:
    // By day and form of payment.
    using TotaisPagos = std::map<std::pair<uint32_t, uint32_t>, CURRENCY>;

    bool BuscarDados();
    std::string MontaNomeArquivo(const CCFDadosEmissorECF& ecf);

    // CFGeradorArquivoRegistrosPAFEstabelecimento.cpp
    void AdicionaLinhasU1();
    bool AdicionaLinhasA2();
    bool AdicionaLinhasA2(const TotaisPagos& totais, TipoDocumentoPago tipo, CCFLinhas& linhas);
    bool SomaValoresPagos(uint8_t origens, TotaisPagos& totais);
    bool BuscaDadosNotaFiscal(TotaisPagos& totais);
    bool AdicionaLinhasP2();
    bool AdicionaLinhaP2(const CCFDadosProdutoServico& produto, CURRENCY preco, CCFLinhas& linhas);
    bool AdicionaLinhasE2(const CCFArray<uint32_t>* produtos);
    bool AdicionaLinhasE2(const _REG_CF_FILTRO_SALDO_ESTOQUEPS& filtro, CCFLinhas& linhas);
    bool AdicionaLinhasE3();

    // CFGeradorArquivoRegistrosPAFDAV.cpp
    bool AdicionaLinhasD();
    bool AdicionaLinhasD2(const CCFDadosPVDAV& dav, CCFLinhas& linhas);
    bool LeECFDoDAV(const CCFDadosPVDAV& dav, CCFDadosEmissorECF* ecf);

    // CFGeradorArquivoRegistrosPAFECF.cpp
    bool AdicionaLinhasHeR();

    REG_CF_PARAMETROS_REGISTROS_PAF m_parametros{};
    Periodo m_periodo;
    CCFDadosFilial m_filial;
    std::string m_cnpj;
    CCFArray<CCFDadosEmissorECF> m_emissores;  // those whose documents are listed
    std::optional<CCFProdutosFiscais> m_produtos;
    std::map<uint32_t, std::map<uint32_t, uint32_t>> m_ecfPorDiaECOO;
    CCFLinhas m_linhas;
    std::string m_nome;
};
