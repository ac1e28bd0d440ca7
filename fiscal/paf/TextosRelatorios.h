#pragma once

#include <string_view>

// The fixed texts of the management reports that the fiscal printer prints. In the formats, the "%s" that follows a
// value without a separator takes a line end.
namespace TextoRelatorio {

// A DAV.
inline constexpr std::string_view AvisoNaoFiscal =
    "NÃO É DOCUMENTO FISCAL - NÃO É VÁLIDO COMO RECIBO E COMO GARANTIA DE MERCADORIA - NÃO COMPROVA PAGAMENTO";
inline constexpr std::string_view AvisoAutenticacao = "É VEDADA A AUTENTICAÇÃO DESSE DOCUMENTO";
inline constexpr std::string_view CabecalhoDAV = "Número %s: %s%sCliente: %s%sCFP/CNPJ: %s%s";
inline constexpr std::string_view TituloObjetoConserto = "OBJETO DO CONSERTO";
inline constexpr std::string_view ObjetoArtigo = "Descrição: %s%sMarca: %s%sModelo: %s%sNro. Serial: %s%s";
inline constexpr std::string_view ObjetoVeiculo = "Placa: %s%sAno: %04d%sMarca: %s%sModelo: %s%sRenavam: %s%s";
inline constexpr std::string_view TituloDAVsAnteriores = "DAV ANTERIORES";
inline constexpr std::string_view TituloItens = "ITENS";
inline constexpr std::string_view QuantidadeEValor = " % 8s % 10s";
inline constexpr std::string_view ItemCancelado = "-CANCELADO";

// The DAVs issued in a period. A line has the number, the date, the title, the value, the coupon's COO and the DAV's.
inline constexpr std::string_view TituloDAVsEmitidos = "DAV EMITIDOS";
inline constexpr std::string_view LinhaDAVEmitido = "% 13s %s %s%s% 20s % 16s % 10s%s";

// The identification of the program: a label and its value.
inline constexpr std::string_view LinhaIdentificacao = "%- 13s %s%s";

// The means of payment.
inline constexpr std::string_view TituloMeiosPagamento = "Meios de Pagamento";
inline constexpr std::string_view LinhaMeioNoDia = "%s - %s - %s - %s%s";
inline constexpr std::string_view SomaDoDia = "SOMA DO DIA %s = %s%s";
inline constexpr std::string_view LinhaMeioNoPeriodo = "%s - %s%s";
inline constexpr std::string_view SomaTotal = "SOMA TOTAL - %s%s";

// Short titles.
inline constexpr std::string_view CurtoDAVsEmitidos = "DAV EMITIDOS";
inline constexpr std::string_view CurtoMeiosPagamento = "MEIOS DE PAGTO";
inline constexpr std::string_view CurtoIdentificacao = "IDENT. PAF-ECF";
inline constexpr std::string_view CurtoPromissoria = "PROMISSÓRIA";
inline constexpr std::string_view CurtoParametros = "PARAM. CONFIG.";
inline constexpr std::string_view CurtoDAV = "DAV";
inline constexpr std::string_view CurtoDAVOS = "DAV-OS";
inline constexpr std::string_view CurtoTEF = "TEF";

}  // namespace TextoRelatorio
