// Block 0: the taxpayer, its accountant, the program's maker, and the participants, items and natures that blocks A
// and C cited.

#include <algorithm>

#include "base/IdentidadePAF.h"
#include "base/dates/CFDataEx.h"
#include "fiscal/books/lfpd/Campos.h"
#include "fiscal/books/lfpd/Escrituracao.h"

namespace Leiaute {
namespace {

// clang-format off
constexpr auto k0000 = Delimitado("0000", {
    {"TIPO_ARQ", TextoLivre}, {"COD_VER", TextoLivre}, {"COD_CTD", TextoLivre}, {"COD_FIN", TextoLivre},
    {"DT_INI", DataDMA}, {"DT_FIN", DataDMA}, {"IND_ED", TextoLivre}, {"IND_ARQ", TextoLivre},
    {"NOME", TextoLivre}, {"CNPJ", TextoLivre, 0, Opcional}, {"CPF", TextoLivre, 0, Opcional},
    {"NUM_CEI", Numero, 11}, {"UF", TextoLivre}, {"IE", TextoLivre}, {"COD_MUN", Numero, 7}, {"IM", TextoLivre},
    {"SUFRAMA", TextoLivre}, {"IND_CENTR", TextoLivre},
});
constexpr auto k0001 = Delimitado("0001", {{"IND_MOV", NumeroLivre}});
// CP is Opcional because this record is written without it. CEP_CP is not, so it is given an
// explicit zero.
constexpr auto k0005 = Delimitado("0005", {
    {"NOME_RESP", TextoLivre}, {"CEP", TextoLivre}, {"END", TextoLivre}, {"NUM", TextoLivre}, {"COMPL", TextoLivre},
    {"BAIRRO", TextoLivre}, {"CEP_CP", Numero, 8}, {"CP", TextoLivre, 0, Opcional}, {"FONE", TextoLivre},
    {"FAX", TextoLivre}, {"EMAIL", TextoLivre},
});
constexpr auto k0015 = Delimitado("0015", {{"UF_ST", TextoLivre}, {"IE_ST", TextoLivre}, {"DT_INI", DataDMA}});
constexpr auto k0020 = Delimitado("0020", {{"COD_ICMS", TextoLivre}, {"COD_ISS", TextoLivre}});
constexpr auto k0100 = Delimitado("0100", {
    {"NOME", TextoLivre}, {"CNPJ", TextoLivre, 0, Opcional}, {"CPF", TextoLivre, 0, Opcional},
    {"CRC", TextoLivre, 11}, {"UF", TextoLivre, 2}, {"CEP", TextoLivre}, {"END", TextoLivre}, {"NUM", TextoLivre},
    {"COMPL", TextoLivre}, {"BAIRRO", TextoLivre}, {"CEP_CP", Numero, 8}, {"CP", TextoLivre, 0, Opcional},
    {"FONE", TextoLivre}, {"FAX", TextoLivre}, {"EMAIL", TextoLivre},
});
// Only a CNPJ is supplied for the program's maker, which is why CPF has to stay Opcional.
constexpr auto k0125 = Delimitado("0125", {
    {"NOME", TextoLivre}, {"CNPJ", TextoLivre, 0, Opcional}, {"CPF", TextoLivre, 0, Opcional}, {"FONE", TextoLivre},
    {"FONE2", TextoLivre}, {"EMAIL", TextoLivre},
});
// NIRE is left unnamed when the record is written, so it must remain Opcional.
constexpr auto k0150 = Delimitado("0150", {
    {"COD_PART", TextoLivre}, {"NOME", TextoLivre}, {"COD_PAIS", Numero, 5}, {"CNPJ", TextoLivre, 0, Opcional},
    {"CPF", TextoLivre, 0, Opcional}, {"NUM_CEI", TextoLivre}, {"NIRE", TextoLivre, 0, Opcional},
    {"UF", TextoLivre, 2}, {"IE", TextoLivre}, {"IE_ST", TextoLivre}, {"COD_MUN", NumeroLivre, 7},
    {"IM", TextoLivre}, {"SUFRAMA", TextoLivre},
});
// Has no participant code: a line belongs to the 0150 written just before it. Unlike in 0005 and
// 0100, CEP_CP is Opcional here and gets no zero.
constexpr auto k0175 = Delimitado("0175", {
    {"CEP", TextoLivre}, {"END", TextoLivre}, {"NUM", NumeroLivre}, {"COMPL", TextoLivre}, {"BAIRRO", TextoLivre},
    {"CEP_CP", TextoLivre, 0, Opcional}, {"CP", TextoLivre, 0, Opcional}, {"FONE", TextoLivre}, {"FAX", TextoLivre},
});
constexpr auto k0200 = Delimitado("0200", {
    {"COD_ITEM", TextoLivre}, {"DESCR_ITEM", TextoLivre}, {"COD_GEN", TextoLivre}, {"COD_LST", NumeroLivre, 4, Opcional},
});
constexpr auto k0400 = Delimitado("0400", {{"COD_NAT", TextoLivre}, {"DESCR_NAT", TextoLivre}});
// clang-format on

}  // namespace
}  // namespace Leiaute

namespace Lfpd {
namespace {

using Leiaute::Se;

constexpr std::string_view kTipoArquivo = "LFPD";
constexpr std::string_view kVersaoLeiaute = "1004";
constexpr uint32_t kPaisBrasil = 1058;
constexpr int kComDados = 0;
// These widths are passed to Digitos when the values are written, because the layouts above
// declare those fields as TextoLivre without a length.
constexpr size_t kDigitosCEP = 8;
constexpr size_t kDigitosSuframa = 9;
constexpr size_t kDigitosCodigoTributo = 5;
constexpr size_t kDigitosCEI = 12;
constexpr size_t kDigitosGenero = 2;
constexpr size_t kLetrasUF = 2;
// The two sort lengths limit only what is compared. The code itself is handed to the record uncut.
constexpr size_t kLetrasOrdemCliente = 12;
constexpr size_t kLetrasOrdemItem = 16;

// The first day of the first month and the last day of the last one.
std::pair<uint32_t, uint32_t> MesesDoPeriodo(uint32_t inicial, uint32_t final) {
    // Dates are numbers in the form year, month, day, so dividing and multiplying by 100 clears
    // the day and adding 1 gives the first of the month. A final date of 20240210 becomes
    // 20240201, then 20240301 with the month added, then 20240229 with a day taken off; going
    // through the next month spares a table of month lengths.
    CCFDataEx primeiro(inicial / 100 * 100 + 1);
    CCFDataEx ultimo(final / 100 * 100 + 1);
    ultimo.SomaMeses(1);
    ultimo.SomaDias(-1);
    return {primeiro.GetData(), ultimo.GetData()};
}

// By the first characters of the codes, with the letters A to Z in either case as one.
bool PrecedeSemCaixa(std::string_view a, std::string_view b, size_t letras) {
    // Folding to lower case places an underscore before the letters. The comparison uses unsigned
    // bytes, so accented characters sort after plain ASCII ones whether or not char is signed.
    // Digits compare as text, so 10 precedes 9. Codes that agree within the given length precede
    // neither way and count as equal.
    const auto minuscula = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::ranges::lexicographical_compare(a.substr(0, letras), b.substr(0, letras), {},
                                                [&](char c) { return static_cast<uint8_t>(minuscula(c)); });
}

// The period is widened to whole months, so a book of a few days still declares its month from
// first day to last. The branch has a single stored document, which CamposCnpjCpf passes to a
// layout with separate CNPJ and CPF fields.
void MontarRegistro_0000(const Escrituracao& livro, CCFLinhas& linhas) {
    const CCFDadosFilial& filial = livro.filial;
    const auto [primeiro, ultimo] = MesesDoPeriodo(livro.dataInicial, livro.dataFinal);
    linhas.Adiciona<Leiaute::k0000>(
        "TIPO_ARQ"_c = kTipoArquivo, "COD_VER"_c = kVersaoLeiaute, "COD_CTD"_c = "000", "COD_FIN"_c = "00",
        "DT_INI"_c = primeiro, "DT_FIN"_c = ultimo, "IND_ED"_c = "0", "IND_ARQ"_c = "0",
        "NOME"_c = filial.GetRazaoSocial(), CamposCnpjCpf(filial.GetCnpjCpf()), "NUM_CEI"_c = 0,
        "UF"_c = filial.GetEstado(), "IE"_c = Digitos(filial.GetInscricaoEstadual()),
        "COD_MUN"_c = filial.GetCodigoMunicipioIBGE(), "IM"_c = Digitos(filial.GetInscricaoMunicipal()),
        "SUFRAMA"_c = Digitos(livro.atoCotepe.GetInscricaoSuframa(), kDigitosSuframa), "IND_CENTR"_c = "0");
}

// The name comes from the atoCotepe data, while the address and contacts come from the branch.
void MontarRegistro_0005(const Escrituracao& livro, CCFLinhas& linhas) {
    const CCFDadosFilial& filial = livro.filial;
    linhas.Adiciona<Leiaute::k0005>("NOME_RESP"_c = livro.atoCotepe.GetNomeFantasia(),
                                    "CEP"_c = Digitos(filial.GetCEP(), kDigitosCEP), "END"_c = filial.GetEndereco(),
                                    "NUM"_c = filial.GetNumero(), "COMPL"_c = filial.GetComplementoEndereco(),
                                    "BAIRRO"_c = filial.GetBairro(), "CEP_CP"_c = 0, "FONE"_c = filial.GetTelefone(),
                                    "FAX"_c = filial.GetFax(), "EMAIL"_c = filial.GetEmail());
}

void MontarRegistro_0015(const Escrituracao& livro, CCFLinhas& linhas) {
    // One line for each substitute registration, in the order of the list; an empty list writes
    // nothing.
    for (const CCFDadosContribuinteSubstituto& substituto : livro.atoCotepe.GetRefListaContribuinteSubstituto())
        linhas.Adiciona<Leiaute::k0015>("UF_ST"_c = Esquerda(substituto.GetUF(), kLetrasUF),
                                        "IE_ST"_c = Digitos(substituto.GetInscricaoEstadual()),
                                        "DT_INI"_c = substituto.GetDataInclusaoAlteracao());
}

void MontarRegistro_0020(const Escrituracao& livro, CCFLinhas& linhas) {
    const CCFDadosAtoCotepe& ato = livro.atoCotepe;
    // One code is enough for the record to be written, and the other then goes in from empty text.
    // Only when both are empty is the record left out.
    if (ato.GetCodigoICMS().empty() && ato.GetCodigoISSQN().empty())
        return;
    linhas.Adiciona<Leiaute::k0020>("COD_ICMS"_c = Digitos(ato.GetCodigoICMS(), kDigitosCodigoTributo),
                                    "COD_ISS"_c = Digitos(ato.GetCodigoISSQN(), kDigitosCodigoTributo));
}

// Only the first of the accountants.
void MontarRegistro_0100(const Escrituracao& livro, CCFLinhas& linhas) {
    const auto& contadores = livro.atoCotepe.GetRefListaContabilista();
    // Checked before the first element is taken; without an accountant the book simply has no
    // 0100.
    if (contadores.IsEmpty())
        return;
    const CCFDadosContabilista& contador = contadores[0];
    // Unlike the branch, an accountant has CNPJ and CPF stored apart, so each goes through
    // DocumentoDe with its own length.
    linhas.Adiciona<Leiaute::k0100>(
        "NOME"_c = contador.GetNome(), "CNPJ"_c = DocumentoDe(contador.GetCNPJ(), kTamanhoCnpj),
        "CPF"_c = DocumentoDe(contador.GetCPF(), kTamanhoCpf), "CRC"_c = contador.GetCRC(), "UF"_c = contador.GetUF(),
        "CEP"_c = Digitos(contador.GetCEP(), kDigitosCEP), "END"_c = contador.GetEndereco(),
        "NUM"_c = contador.GetNumeroEndereco(), "COMPL"_c = contador.GetComplementoEndereco(),
        "BAIRRO"_c = contador.GetBairro(), "CEP_CP"_c = 0, "FONE"_c = contador.GetTelefone(),
        "FAX"_c = contador.GetFax(), "EMAIL"_c = contador.GetEmail());
}

// Takes no book, as its values come from the program's own identity and not from the taxpayer's
// data.
void MontarRegistro_0125(CCFLinhas& linhas) {
    linhas.Adiciona<Leiaute::k0125>("NOME"_c = GetRazaoSocialDesenvolvedora(),
                                    "CNPJ"_c = DocumentoDe(GetCNPJDesenvolvedora(), kTamanhoCnpj),
                                    "FONE"_c = GetTelefoneDesenvolvedora(), "FONE2"_c = GetTelefone2Desenvolvedora(),
                                    "EMAIL"_c = GetEmailDesenvolvedora());
}

void MontarRegistro_0175(const CCFDadosCliente& cliente, CCFLinhas& linhas) {
    linhas.Adiciona<Leiaute::k0175>("CEP"_c = Digitos(cliente.GetCEP(), kDigitosCEP), "END"_c = cliente.GetEndereco(),
                                    "NUM"_c = cliente.GetNumero(), "COMPL"_c = cliente.GetComplemento(),
                                    "BAIRRO"_c = cliente.GetBairro(), "FONE"_c = cliente.GetFone1(),
                                    "FAX"_c = cliente.GetFax());
}

// Customers whose codes match in the first 12 characters, ignoring case, are equal here, and the
// stable sort keeps them as they were.
bool OrdenaCliente(const CCFDadosCliente* a, const CCFDadosCliente* b) {
    return PrecedeSemCaixa(a->GetCodigo(), b->GetCodigo(), kLetrasOrdemCliente);
}

// Compares the code stored in the product record, not the one written in COD_ITEM. The S put
// before a service's code therefore has no effect: S12 is placed as 12, among the products. A
// change to the written code doesn't change the order of the lines.
bool OrdenaProdutoServico(const ItemLivro* a, const ItemLivro* b) {
    return PrecedeSemCaixa(TextoDoCampo(a->produto.GetDados().szCodigoProdutoServicoTalvo),
                           TextoDoCampo(b->produto.GetDados().szCodigoProdutoServicoTalvo), kLetrasOrdemItem);
}

// Each participant with its address.
void MontarRegistro_0150(const Escrituracao& livro, CCFLinhas& linhas) {
    // The map is ordered by position, so the pointers are copied to a vector to be sorted by code.
    // The records stay owned by the book's cadastros.
    std::vector<const CCFDadosCliente*> clientes;
    for (const auto& [ponteiro, cliente] : livro.cadastros.GetClientes())
        clientes.push_back(cliente);
    // Stable, so customers with equal codes stay in the order of their positions and the file
    // comes out the same on each run over the same data.
    std::ranges::stable_sort(clientes, OrdenaCliente);
    for (const CCFDadosCliente* cliente : clientes) {
        // For a customer outside Brazil, with cBrasil zero, COD_PAIS is taken from the
        // municipality field; for the others it is 1058 whatever that field holds.
        const _REG_CF_CLIENTEPS& reg = cliente->GetDados();
        linhas.Adiciona<Leiaute::k0150>(
            "COD_PART"_c = cliente->GetCodigo(), "NOME"_c = cliente->GetNome(),
            "COD_PAIS"_c = reg.cBrasil != 0 ? kPaisBrasil : reg.ulCodigoMunicipioIBGE,
            CamposCnpjCpf(cliente->GetCnpjCpf()), "NUM_CEI"_c = Digitos(cliente->GetCEI(), kDigitosCEI),
            "UF"_c = cliente->GetSiglaEstado(), "IE"_c = Digitos(cliente->GetInscricaoEstadual()),
            "IE_ST"_c = Digitos(cliente->GetInscricaoEstadualSub()), "COD_MUN"_c = reg.ulCodigoMunicipioIBGE,
            "IM"_c = Digitos(cliente->GetInscricaoMunicipal()),
            "SUFRAMA"_c = Digitos(cliente->GetInscricaoSuframa(), kDigitosSuframa));
        // Must directly follow the customer's 0150, as nothing in the address line says whose it
        // is.
        MontarRegistro_0175(*cliente, linhas);
    }
}

void MontarRegistro_0200(const Escrituracao& livro, CCFLinhas& linhas) {
    // The map has one entry per written code, so variants that share a code give a single line,
    // described by the first one cited.
    std::vector<const ItemLivro*> itens;
    for (const auto& [codigo, item] : livro.cadastros.GetItens())
        itens.push_back(item);
    // Items that compare equal keep the map's order, which is that of the written codes.
    std::ranges::stable_sort(itens, OrdenaProdutoServico);
    for (const ItemLivro* item : itens) {
        const _REG_CF_PRODUTO_SERVICOPS& reg = item->produto.GetDados();
        // An item without an NCM sends 00 as its COD_GEN, instead of building it from empty text.
        const std::string ncm = item->produto.GetCodigoNCM();
        // The description leaves the grid out because one line may stand for several variants.
        // COD_LST gets a value only when the service code is not zero.
        linhas.Adiciona<Leiaute::k0200>("COD_ITEM"_c = item->codigo,
                                        "DESCR_ITEM"_c = item->produto.GetNomeProdutoServicoSemGrade(),
                                        "COD_GEN"_c = Digitos(ncm.empty() ? "00" : ncm, kDigitosGenero),
                                        "COD_LST"_c = Se(reg.ulCodigoServicoLei116 != 0, reg.ulCodigoServicoLei116));
    }
}

}  // namespace

// Blocks A and C must be built first, since their citations fill the lists of customers and items
// that 0150 and 0200 write. Run earlier, this would leave those records out. The closing 0990
// isn't added here, and EncerraBloco can add it only after this returns, when its count covers the
// whole block.
void MontarBloco_0(const Escrituracao& livro, CCFLinhas& linhas) {
    MontarRegistro_0000(livro, linhas);
    // Written by hand because AbreBloco puts its line at the start, which would place 0001 ahead
    // of 0000. The indicator can be fixed, as 0005 and 0125 are written for every book and the
    // block is never empty.
    linhas.Adiciona<Leiaute::k0001>("IND_MOV"_c = kComDados);
    MontarRegistro_0005(livro, linhas);
    MontarRegistro_0015(livro, linhas);
    MontarRegistro_0020(livro, linhas);
    MontarRegistro_0100(livro, linhas);
    MontarRegistro_0125(linhas);
    MontarRegistro_0150(livro, linhas);
    MontarRegistro_0200(livro, linhas);
    // The natures come from the book's own list, not from the citations kept by cadastros, and are
    // written in that list's order without a sort.
    for (const CCFDadosNaturezaOperacao* natureza : livro.naturezas)
        linhas.Adiciona<Leiaute::k0400>("COD_NAT"_c = natureza->GetClassificacao(),
                                        "DESCR_NAT"_c = natureza->GetDescricaoLegal());
}

}  // namespace Lfpd
