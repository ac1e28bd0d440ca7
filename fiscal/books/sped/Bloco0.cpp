// Block 0: the establishment, and the master records that the other blocks cite.

#include "base/Codigos.h"
#include "base/text/LimpezaTexto.h"
#include "base/text/Texto.h"
#include "fiscal/books/sped/Escrituracao.h"

namespace Leiaute {
namespace {

// clang-format off
constexpr auto k0000 = Delimitado("0000", {
    {"COD_VER", Numero, 3}, {"COD_FIN", Numero, 1}, {"DT_INI", DataDMA}, {"DT_FIN", DataDMA},
    {"NOME", TextoAparado, 100}, {"CNPJ", TextoSemMascara, 14}, {"CPF", TextoSemMascara, 11, Opcional},
    {"UF", Texto, 2}, {"IE", TextoSemMascara, 14}, {"COD_MUN", Numero, 7}, {"IM", TextoSemMascara, 255},
    {"SUFRAMA", TextoAparado, 9}, {"IND_PERFIL", Letra}, {"IND_ATIV", Numero, 1},
});
// Values are matched to these fields by name, so the order here is independent of the order in
// which a caller gives them.
constexpr auto k0005 = Delimitado("0005", {
    {"FANTASIA", TextoAparado, 60}, {"CEP", TextoZeros, 8}, {"END", TextoAparado, 60}, {"NUM", TextoAparado, 10},
    {"COMPL", TextoAparado, 60}, {"BAIRRO", TextoAparado, 60}, {"FONE", TextoSemMascara, 11, Opcional},
    {"FAX", TextoSemMascara, 11, Opcional}, {"EMAIL", TextoAparado, 255},
});
constexpr auto k0015 = Delimitado("0015", {{"UF_ST", Texto, 2}, {"IE_ST", TextoSemMascara, 14}});
// Unlike in 0005, the telephone fields here are of the zero-filled kind, which is why an absent
// number has to be left out by the caller.
constexpr auto k0100 = Delimitado("0100", {
    {"NOME", TextoAparado, 100}, {"CPF", TextoZeros, 11}, {"CRC", TextoSemMascara, 15}, {"CNPJ", TextoZeros, 14},
    {"CEP", TextoZeros, 8}, {"END", TextoAparado, 60}, {"NUM", TextoSemMascara, 10}, {"COMPL", TextoAparado, 60},
    {"BAIRRO", TextoAparado, 60}, {"FONE", TextoZeros, 10, Opcional}, {"FAX", TextoZeros, 10, Opcional},
    {"EMAIL", TextoAparado, 255},
    {"COD_MUN", Numero, 7},
});
// Serves customers and suppliers alike. NUM is numeric here, since the person's record holds the
// house number as an integer.
constexpr auto k0150 = Delimitado("0150", {
    {"COD_PART", TextoAparado, 60}, {"NOME", TextoAparado, 100}, {"COD_PAIS", Numero, 5}, {"CNPJ", TextoZeros, 14},
    {"CPF", TextoZeros, 11}, {"IE", TextoSemMascara, 14}, {"COD_MUN", Numero, 7}, {"SUFRAMA", TextoAparado, 9},
    {"END", TextoAparado, 60}, {"NUM", NumeroLivre, 10}, {"COMPL", TextoAparado, 60}, {"BAIRRO", TextoAparado, 60},
});
constexpr auto k0190 = Delimitado("0190", {{"UNID", TextoAparado, 6}, {"DESCR", TextoAparado, 255}});
// COD_ANT_ITEM is optional because CarregarCampos0200 gives it no value.
constexpr auto k0200 = Delimitado("0200", {
    {"COD_ITEM", TextoLivre}, {"DESCR_ITEM", TextoAparado, 255}, {"COD_BARRA", TextoAparado, 255},
    {"COD_ANT_ITEM", TextoAparado, 60, Opcional}, {"UNID_INV", TextoAparado, 6}, {"TIPO_ITEM", Numero, 2},
    {"COD_NCM", TextoLivre, 8}, {"EX_IPI", NumeroLivre, 3}, {"COD_GEN", TextoZeros, 2}, {"COD_LST", TextoLivre, 6},
    {"ALIQ_ICMS", ValorVirgula, 6},
});
constexpr auto k0400 = Delimitado("0400", {{"COD_NAT", TextoAparado, 10}, {"DESCR_NAT", TextoAparado, 255}});
// COD_OBS is a running number given by CarregarBloco0, not a code from a master record.
constexpr auto k0460 = Delimitado("0460", {{"COD_OBS", NumeroLivre, 6}, {"TXT", TextoAparado, 255}});
// clang-format on

}  // namespace
}  // namespace Leiaute

namespace Sped {
namespace {

using Leiaute::Se;

// Written for everyone whose record is marked as being in Brazil; the others declare the country
// in their own record.
constexpr uint32_t kPaisBrasil = 1058;
// Given to whatever is not goods, without looking up the item type in the product's fiscal data.
constexpr uint16_t kTipoItemServico = 9;

// A number that is not there is left out, rather than declared as the area code alone or as zeros.
std::optional<std::string> Telefone(const std::string& prefixo, const std::string& numero) {
    // Trimming serves the test only, so a number made of blanks counts as absent. A real one is
    // joined to the prefix as it stands.
    return Se(!Apara(numero).empty(), prefixo + numero);
}

// 1401 is item 14.01 of the federal list of services.
std::string GetCodigoServicoFormatado(uint32_t codigo) {
    // Five digits and the point fill the six characters of COD_LST.
    constexpr int kMaxDigitos = 5;
    std::string texto = Esquerda(std::to_string(codigo), kMaxDigitos);
    // The point goes before the last two digits: 702 gives "7.02". The minimum keeps the position
    // inside a shorter text, so 5 gives ".5" instead of a position before the start. That matters
    // because this also runs for goods, whose result is then dropped.
    return texto.insert(texto.size() - std::min<size_t>(texto.size(), 2), ".");
}

void CarregarCampos0005(const CCFDadosFilial& filial, CCFLinhas& linhas) {
    linhas.Adiciona<Leiaute::k0005>(
        "FANTASIA"_c = filial.GetNomeFantasia(), "CEP"_c = filial.GetCEP(), "END"_c = filial.GetEndereco(),
        "NUM"_c = filial.GetNumero(), "COMPL"_c = filial.GetComplementoEndereco(), "BAIRRO"_c = filial.GetBairro(),
        "FONE"_c = Telefone(filial.GetDDD(), filial.GetTelefone()),
        "FAX"_c = Telefone(filial.GetDDD(), filial.GetFax()), "EMAIL"_c = filial.GetEmail());
}

// The accountant's telephone has no separate area code, hence the empty prefix. An empty CNPJ is
// left out because its field would otherwise be filled with zeros.
void CarregarCampos0100(const CCFDadosContabilista& contador, CCFLinhas& linhas) {
    linhas.Adiciona<Leiaute::k0100>(
        "NOME"_c = contador.GetNome(), "CPF"_c = contador.GetCPF(), "CRC"_c = contador.GetCRC(),
        "CNPJ"_c = Se(!contador.GetCNPJ().empty(), contador.GetCNPJ()), "CEP"_c = contador.GetCEP(),
        "END"_c = contador.GetEndereco(), "NUM"_c = contador.GetNumeroEndereco(),
        "COMPL"_c = contador.GetComplementoEndereco(), "BAIRRO"_c = contador.GetBairro(),
        "FONE"_c = Telefone("", contador.GetTelefone()), "FAX"_c = Telefone("", contador.GetFax()),
        "EMAIL"_c = contador.GetEmail(), "COD_MUN"_c = contador.GetDados().ulCodigoMunicipioIBGE);
}

// Joins the product's master record with the code and unit under which the books cite it, so that
// 0200 agrees with the item lines of the other blocks.
void CarregarCampos0200(const Escrituracao& livro, const ItemLivro& item, CCFLinhas& linhas) {
    const CCFDadosProdutoServico& produto = item.produto;
    const _REG_CF_PRODUTO_SERVICOPS& reg = produto.GetDados();
    const auto& codigos = produto.GetRefListaCodigo();
    // Goods and services are tested apart: the first decides the item type, the second whether a
    // service code is declared. Neither is taken as the opposite of the other.
    const bool mercadoria = reg.cTipoProdutoServico == TipoProdutoServico::Produto;
    const bool servico = reg.cTipoProdutoServico == TipoProdutoServico::Servico;
    // Punctuation goes first, so that "8471.30.12" becomes the eight digits that COD_NCM holds.
    const std::string ncm = SomenteNumeros(produto.GetCodigoNCM());
    // The first barcode stands for the product, and the test for an empty list must come before it
    // is read. COD_GEN is handed the whole NCM, which only its field width of two shortens.
    linhas.Adiciona<Leiaute::k0200>(
        "COD_ITEM"_c = item.codigo, "DESCR_ITEM"_c = produto.GetNomeProdutoServicoSemGrade(),
        "COD_BARRA"_c = codigos.IsEmpty() ? "" : codigos[0].GetCodigoGTIN(), "UNID_INV"_c = item.unidade,
        "TIPO_ITEM"_c = mercadoria ? livro.InfoFiscal(produto).GetCodigoTipoItem() : kTipoItemServico,
        "COD_NCM"_c = ncm, "EX_IPI"_c = reg.usCodigoTIPI, "COD_GEN"_c = ncm,
        "COD_LST"_c = Se(servico, GetCodigoServicoFormatado(reg.ulCodigoServicoLei116)),
        "ALIQ_ICMS"_c = Se(!produto.GetRefListaICMS().IsEmpty(), livro.AliquotaICMS(produto)));
}

}  // namespace

// A person abroad has neither CNPJ, CPF nor municipality here: the number that would be the
// municipality goes to COD_PAIS instead. In Brazil the type of person decides which of CNPJ and
// CPF receives the one document number, and the other is left out.
void CarregarCampos0150(const CCFDadosCliente& pessoa, CCFLinhas& linhas) {
    const _REG_CF_CLIENTEPS& reg = pessoa.GetDados();
    const bool noBrasil = reg.cBrasil != 0;
    const bool juridica = reg.cTipoPessoa == TipoPessoa::Juridica;
    const uint32_t local = reg.ulCodigoMunicipioIBGE;  // abroad, it holds the country
    linhas.Adiciona<Leiaute::k0150>(
        "COD_PART"_c = pessoa.GetCodigo(), "NOME"_c = pessoa.GetNome(), "COD_PAIS"_c = noBrasil ? kPaisBrasil : local,
        "CNPJ"_c = Se(noBrasil && juridica, pessoa.GetCnpjCpf()),
        "CPF"_c = Se(noBrasil && reg.cTipoPessoa == TipoPessoa::Fisica, pessoa.GetCnpjCpf()),
        "IE"_c = Se(juridica, pessoa.GetInscricaoEstadual()), "COD_MUN"_c = Se(noBrasil, local),
        "SUFRAMA"_c = pessoa.GetInscricaoSuframa(), "END"_c = pessoa.GetEndereco(), "NUM"_c = reg.ulNumero,
        "COMPL"_c = pessoa.GetComplemento(), "BAIRRO"_c = pessoa.GetBairro());
}

// Placed at the front of the lines, so it can be called after the rest of them have been gathered.
// CarregarBloco0 does not write this record.
void CarregarCampos0000(const Escrituracao& livro, CCFLinhas& linhas, int versao) {
    const CCFDadosFilial& filial = livro.filial;
    linhas.AdicionaNoInicio<Leiaute::k0000>(
        "COD_VER"_c = versao, "COD_FIN"_c = livro.parametros.ucFinalidadeArquivo,
        "DT_INI"_c = livro.parametros.ulDataInicial, "DT_FIN"_c = livro.parametros.ulDataFinal,
        "NOME"_c = filial.GetRazaoSocial(), "CNPJ"_c = filial.GetCnpjCpf(), "UF"_c = filial.GetEstado(),
        "IE"_c = filial.GetInscricaoEstadual(), "COD_MUN"_c = filial.GetCodigoMunicipioIBGE(),
        "IM"_c = filial.GetInscricaoMunicipal(), "SUFRAMA"_c = livro.atoCotepe.GetInscricaoSuframa(),
        "IND_PERFIL"_c = livro.parametros.ucPerfil, "IND_ATIV"_c = filial.GetContribuinteIPI());
}

// The units come before the items that refer to them in UNID_INV.
void CarregarUnidadesEItens(const Escrituracao& livro, CCFLinhas& linhas) {
    for (const auto& [codigo, unidade] : livro.cadastros.GetUnidades())
        linhas.Adiciona<Leiaute::k0190>("UNID"_c = codigo, "DESCR"_c = unidade->GetDescricao());
    for (const auto& [codigo, item] : livro.cadastros.GetItens())
        CarregarCampos0200(livro, *item, linhas);
}

// Declares what the master records and the remarks hold at the time of the call, so it has to run
// after whatever fills them. The calls follow the ascending order of the records, from 0005 to
// 0460.
void CarregarBloco0(const Escrituracao& livro, CCFLinhas& linhas) {
    CarregarCampos0005(livro.filial, linhas);
    for (const CCFDadosContribuinteSubstituto& substituto : livro.atoCotepe.GetRefListaContribuinteSubstituto())
        linhas.Adiciona<Leiaute::k0015>("UF_ST"_c = substituto.GetUF(), "IE_ST"_c = substituto.GetInscricaoEstadual());
    // Only the first accountant of the list is declared.
    CarregarCampos0100(livro.atoCotepe.GetRefListaContabilista()[0], linhas);
    // Customers and suppliers share record 0150, the customers first.
    for (const auto& [ponteiro, cliente] : livro.cadastros.GetClientes())
        CarregarCampos0150(*cliente, linhas);
    for (const auto& [ponteiro, fornecedor] : livro.cadastros.GetFornecedores())
        CarregarCampos0150(*fornecedor, linhas);
    CarregarUnidadesEItens(livro, linhas);
    for (const auto& [codigo, natureza] : livro.cadastros.GetNaturezas())
        linhas.Adiciona<Leiaute::k0400>("COD_NAT"_c = codigo, "DESCR_NAT"_c = natureza->GetDescricaoLegal());
    // The code of a remark is its position in the list, from 1. Reordering the list would
    // therefore change the code of its texts.
    int numero = 0;
    for (const std::string& texto : livro.observacoes)
        linhas.Adiciona<Leiaute::k0460>("COD_OBS"_c = ++numero, "TXT"_c = texto);
}

}  // namespace Sped
