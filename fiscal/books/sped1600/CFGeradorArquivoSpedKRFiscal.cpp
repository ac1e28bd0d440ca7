/*
 * Writes the card totals per administrator as quoted, separated text without any head record.
 * GerarArquivo gets the totals from SomaVendasCartao, prepares the branch and month once for all
 * lines, and lets Valor and Linha shape the fields. The file is written only when every
 * administrator could be read.
 */
#include "fiscal/books/sped1600/CFGeradorArquivoSpedKRFiscal.h"

#include "base/Codigos.h"
#include "base/dates/CFDataEx.h"
#include "base/money/Moeda.h"
#include "base/settings/Paths.h"
#include "base/text/Texto.h"
#include "data/access/CFBufferDados.h"
#include "data/records/cadastro/CFDadosCliente.h"
#include "fiscal/books/sped1600/VendasCartao.h"
#include "fiscal/paf/CFLinhas.h"
#include "fiscal/paf/Leituras.h"
#include "rules/configuracao/MsgConfiguracao.h"

namespace {

// These widths are upper limits: longer values are cut, shorter ones are not filled.
constexpr size_t kLarguraFilial = 4;
constexpr size_t kLarguraCnpj = 18;
constexpr size_t kLarguraValor = 14;

// Cut to its width before the decimal comma becomes a point: "1234.56", "0.00".
std::string Valor(CURRENCY valor) {
    // The thousands points must go while the decimal mark is still a comma, or both would be
    // removed. "-1.234,56" becomes "1234,56" and then "1234.56"; the sign is lost.
    std::string texto = Esquerda(RemoveCaracteres(FormataValorDecimais(valor, 2), ".-"), kLarguraValor);
    std::ranges::replace(texto, ',', '.');
    return texto;
}

// Quoted and joined by the separator. A quote or a line end inside a value would break its line, so it becomes a
// blank.
std::string Linha(std::initializer_list<std::string> campos) {
    std::string linha;
    // Taken by value because the elements of an initializer_list are const and the text is changed
    // below.
    for (std::string campo : campos) {
        std::ranges::replace_if(
            campo, [](char c) { return c == '"' || c == '\r' || c == '\n' || c == '\0'; }, ' ');
        // Empty only before the first field, since even an empty value adds its two quotes. The
        // values 1, nothing and 2 give "1","","2".
        if (!linha.empty())
            linha += CCFGeradorArquivoSpedKRFiscal::GetSeparador();
        linha += '"' + campo + '"';
    }
    return linha;
}

}  // namespace

bool CCFGeradorArquivoSpedKRFiscal::GerarArquivo(const _REG_CF_PARAMETROS_COTEPE_0908PS& parametros) {
    m_dataInicial = parametros.ulDataInicial;
    m_dataFinal = parametros.ulDataFinal;
    CCFBufferDados& dados = *GetConexoes();
    CCFDadosFilial filial;
    TotaisCartoes totais;
    if (!FilialInformada(dados, parametros.ulPonteiroFilial) ||
        Failed(dados.LeFilial(parametros.ulPonteiroFilial, &filial)) ||
        !SomaVendasCartao(dados, filial, parametros, totais))
        return false;

    const std::string loja = Esquerda(Apara(filial.GetCodigo()), kLarguraFilial);
    // Taken from the first day of the period and repeated on each line.
    const std::string mes = CCFDataEx(parametros.ulDataInicial).GetMesAno("/");
    CCFLinhas linhas;
    for (const auto& [ponteiro, total] : totais) {
        CCFDadosCliente administradora;
        if (Failed(dados.LeBufferCliente(ponteiro, &administradora)))
            return false;
        const _REG_CF_CLIENTEPS& reg = administradora.GetDados();
        // Only a legal person with cBrasil set has a CNPJ to show. For the others the field is
        // written empty, so each line keeps its five columns. "12.345.678/0001-90" is written as
        // "12345678000190".
        const bool comCnpj = reg.cBrasil != 0 && reg.cTipoPessoa == TipoPessoa::Juridica;
        const std::string cnpj =
            comCnpj ? Esquerda(RemoveCaracteres(administradora.GetCnpjCpf(), "./-"), kLarguraCnpj) : std::string();
        linhas.AdicionaPronta("", Linha({loja, mes, cnpj, Valor(total.vTotalCredito), Valor(total.vTotalDebito)}));
    }
    return GravaArquivo(linhas, Assinatura::Nenhuma);
}

std::string CCFGeradorArquivoSpedKRFiscal::GetNomeArquivo() {
    // A partial month is named by its days: 20240510 to 20240520 gives
    // SPED_1600_FORMATO_KR_10052024_20052024.txt.
    const std::string periodo =
        m_dataInicial != 0 ? PeriodoDoNome(m_dataInicial, m_dataFinal) : CCFDataEx::Hoje().GetMesAno("");
    return ConcatenaPath(GetDiretorioDestino(), "SPED_1600_FORMATO_KR_" + periodo + ".txt");
}
