#pragma once

// What the records of one SEF II file share while it is built, and the field rules of that file. A loader gives false
// when a read fails, with the reason in the connection's last error.

#include <map>
#include <string>
#include <utility>

#include "data/records/cadastro/CFDadosEmissorECF.h"
#include "data/records/empresa/CFDadosFilial.h"
#include "data/records/livros/CFDadosAtoCotepe.h"
#include "data/records/maparesumo/CFDadosMapaResumo.h"
#include "fiscal/books/CFCadastrosLivro.h"
#include "fiscal/books/sef/CFGeradorArquivoSEFIIPE.h"
#include "fiscal/paf/CFLinhas.h"
#include "fiscal/paf/Leituras.h"
#include "fiscal/paf/ReducoesDoDia.h"

namespace Sef {

struct Escrituracao {
    Escrituracao(CCFBufferDados& dados, const REG_CF_FILTRO_SEF& filtro);

    // The branch, its settings and the period's daily summaries.
    bool LeEstabelecimento();

    // The coupon's customer, or the branch's for anonymous sales; an empty one when neither is named.
    const CCFDadosCliente* GetConsumidor(const CCFDadosCupom& cupom);
    // The daily summary of the printer's reduction that counted the COO on that movement day (a day closed by two
    // reductions has a summary for each), or null when the day has none.
    const CCFDadosMapaResumo* GetMapaResumo(uint32_t emissor, uint32_t data, uint32_t coo) const;

    CCFBufferDados& dados;
    const REG_CF_FILTRO_SEF filtro;
    CCFDadosFilial filial;
    CCFDadosAtoCotepe atoCotepe;
    CCFCadastrosLivro cadastros;
    CCFProdutosFiscais produtos;

private:
    CCFArray<CCFDadosMapaResumo> m_mapas;
    std::map<std::pair<uint32_t, uint32_t>, CCFReducoesDoDia> m_mapasPorDia;  // by printer and day
};

// The field rules. A CNPJ or CPF without its marks, or "0" when it has not exactly its digits.
std::string Cnpj(std::string_view texto);
std::string Cpf(std::string_view texto);
// The origin digit kept, "x10" becomes "x00", "x30" "x40" and "x70" "x20"; cut to 4.
std::string Cst(std::string_view codigo);

// Multiplied first, then divided by 100, as the printer's coupons have it.
CURRENCY ImpostoDoValor(CURRENCY valor, CURRENCY aliquota);

void CarregarRegistro0000(const Escrituracao& livro, CCFLinhas& linhas);

// Consumer notes (C550) and printers' coupons (C600): each coupon goes to one of the two, but a stand-alone invoice
// to neither.
class CarregadorDocumentos {
public:
    explicit CarregadorDocumentos(Escrituracao& livro) : m_livro(livro) {}

    bool Carrega(const CCFDadosCupom& cupom);

    CCFLinhas notas;
    CCFLinhas cupons;

private:
    bool CarregaNota(const CCFDadosCupom& cupom);
    bool CarregaCupom(const CCFDadosCupom& cupom);

    Escrituracao& m_livro;
};

}  // namespace Sef
