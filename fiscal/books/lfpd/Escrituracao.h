#pragma once

// What the blocks of one LFPD file share while it is built, and their loaders. A loader appends its records, without
// the block's opening and closing ones, and gives false when a read fails, the reason being the connection's last
// error.

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/cadastro/CFDadosEmissorECF.h"
#include "data/records/empresa/CFDadosFilial.h"
#include "data/records/livros/CFDadosAtoCotepe.h"
#include "data/records/maparesumo/CFDadosMapaResumo.h"
#include "fiscal/books/CFCadastrosLivro.h"
#include "fiscal/paf/CFLinhas.h"

namespace Lfpd {

using Uso = CCFCadastrosLivro::Uso;

struct Escrituracao {
    Escrituracao(CCFBufferDados& dados, uint32_t filial, uint32_t dataInicial, uint32_t dataFinal);
    Escrituracao(const Escrituracao&) = delete;

    // Reads the branch and its settings.
    bool CarregarDadosEmpresa();

    // One nature for the digits of a classification, so that "5.102" and "5102" are one, listed for record 0400 when it
    // was found. The ERP matches the text as it stands: until one spelling is found, one that it does not know gives an
    // empty nature and is not asked for again, while another spelling of the same digits still is.
    const CCFDadosNaturezaOperacao& GetNaturezaOperacao(std::string_view classificacao, uint32_t data);
    // By the ERP's key, as coupon items name it; never listed. 0 names none.
    const CCFDadosNaturezaOperacao& GetNaturezaOperacao(uint16_t ponteiroTalvo, uint32_t data);

    // The daily summary of the printer's reduction that counted the COO on that movement day (a day closed by two
    // reductions has a summary for each); all zero when the day has none. Null when the search fails.
    const CCFDadosMapaResumo* GetMapaResumo(uint32_t emissorECF, uint32_t dataMovimentacao, uint32_t coo);
    const CCFDadosEmissorECF* GetEmissorECF(uint32_t emissorECF);

    CCFBufferDados& dados;
    const uint32_t ponteiroFilial;
    const uint32_t dataInicial;
    const uint32_t dataFinal;
    CCFDadosFilial filial;
    CCFDadosAtoCotepe atoCotepe;
    CCFCadastrosLivro cadastros;  // the participants of A020 and C020, the items of A200 and C300
    std::vector<const CCFDadosNaturezaOperacao*> naturezas;  // for 0400, in the order the documents met them

private:
    std::map<std::string, CCFDadosNaturezaOperacao> m_naturezasPorClassificacao;  // by the digits
    std::set<std::string, std::less<>> m_classificacoesAusentes;                  // as written
    std::map<uint16_t, CCFDadosNaturezaOperacao> m_naturezasPorChave;
    std::map<std::pair<uint32_t, uint32_t>, CCFArray<CCFDadosMapaResumo>> m_mapas;  // by printer and movement day
    std::map<uint32_t, CCFDadosEmissorECF> m_emissores;
};

// The documents of the period, by kind of record, so that each coupon is read once for all four of them.
struct Documentos {
    CCFLinhas notasServico;   // A020 and their A200
    CCFLinhas cuponsServico;  // A300
    CCFLinhas ecfServico;     // A350
    CCFLinhas notasProduto;   // C020 and their C300
    CCFLinhas cuponsProduto;  // C550
    CCFLinhas ecfProduto;     // C600
};

bool MontarRegistro_A020(Escrituracao& livro, CCFLinhas& linhas);
bool MontarRegistro_C020(Escrituracao& livro, CCFLinhas& linhas);
bool MontarCupons(Escrituracao& livro, Documentos& documentos);

// Block 0 lists what the other blocks cited, so it is built after them; it reads nothing new. Without 0990.
void MontarBloco_0(const Escrituracao& livro, CCFLinhas& linhas);

}  // namespace Lfpd
