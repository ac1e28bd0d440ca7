#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The settings of "ZQECF.ini", in the installation folder. A missing file reads as all defaults, and the first write
// creates it. Nothing here throws, and all of it is thread-safe.
enum class IndiceIni : int32_t {
    IdentificacaoPAF = 0,
    NumeroSeriePAF,
    GT,
    InscricaoEstadual,
    InscricaoMunicipal,
    RazaoSocial,
    NomeAplicacao,
    VersaoAplicacao,
    DiretorioTEFPayGoRequisicao = 8,
    DiretorioTEFPayGoResposta,
    DiretorioTEFTecbanRequisicao,
    DiretorioTEFTecbanResposta,
    ImpressoraFiscalFabricante = 12,
    ImpressoraFiscalNumeroSerie,
    ImpressoraFiscalConvenio,
    BalancaModelo = 15,
    BalancaBitsPorSegundo,
    BalancaBitsDeDados,
    BalancaParidade,
    BalancaBitsDeParada,
    BalancaTimeout,
    BalancaTipoComunicacao,
    BalancaPorta,
    BalancaIP,
    ImpressoraNaoFiscalUtiliza = 24,
    ImpressoraNaoFiscalModelo,
    ImpressoraNaoFiscalPorta,
    ImpressoraNaoFiscalImprimeAoGravar,
};

// Empty when there is no installation folder.
std::string GetPathArquivoIni();

// False when it could not be written. The text may hold any bytes: they come back as they went.
bool SetValorIni(IndiceIni indice, std::string_view texto);
bool SetValorIniInteiro(IndiceIni indice, int64_t valor);

// At most 259 characters.
std::string GetValorIni(IndiceIni indice, std::string_view padrao = {});
