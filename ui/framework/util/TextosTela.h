/*
 * Holds the fixed texts that screens and devices show, print or compare, as compile-time constants
 * with no code of their own. Each is an inline view over a literal, so the header can be included
 * in many sources without duplicate definitions and nothing is allocated at start-up. Some texts
 * carry their own line breaks or %s places, which the code that uses them has to respect.
 */
#pragma once

#include <string_view>

// Texts that several screens and devices share.
namespace TextoTela {

// The fiscal printer's marks for bold text.
inline constexpr std::string_view InicioNegrito = "<b>";
// Closes what InicioNegrito opened; the two go around the bold text as a pair.
inline constexpr std::string_view FimNegrito = "</b>";

// The non-fiscal printers.
inline constexpr std::string_view ModeloMP20MI = "Bematech MP-20 MI";
inline constexpr std::string_view ModeloMP20CI = "Bematech MP-20 CI";
inline constexpr std::string_view ModeloMP2000TH = "Bematech MP-2000 TH";
inline constexpr std::string_view ModeloMP2100TH = "Bematech MP-2100 TH";
inline constexpr std::string_view ModeloMP2500TH = "Bematech MP-2500 TH";
inline constexpr std::string_view ModeloMP4200TH = "Bematech MP-4200 TH";
inline constexpr std::string_view ModeloMP4000TH = "Bematech MP-4000 TH";

// Their ticket for a pre-sale or a DAV.
inline constexpr std::string_view TicketNaoFiscal = "*********** NÃO É DOCUMENTO FISCAL ***********\n";
// The line breaks are part of the text: it prints as two lines and ends its own last line, so the
// next piece can follow directly.
inline constexpr std::string_view TicketInstrucao =
    "Favor apresentar esse ticket no caixa para\nemissão do cupom fiscal.\n";
// A format with three %s places, to be filled with texts in this order: date, seller, customer.
inline constexpr std::string_view TicketDados = "Data: %s\nVendedor: %s\nCliente: %s\n";
inline constexpr std::string_view TicketLinhaEmBranco = "\n";

inline constexpr std::string_view TituloGerencialDAV = "Relatório Gerencial de DAV/DAV-OS";
inline constexpr std::string_view TituloEmissaoPreVenda = "Emissão de Pré-Venda";
inline constexpr std::string_view TituloEmissaoDAV = "Emissão de DAV/DAV-OS";

// What a terminal copies from the server.
inline constexpr std::string_view TabelaClientes = "Clientes";
inline constexpr std::string_view TabelaVendedores = "Vendedores";
inline constexpr std::string_view TabelaFormasPagamento = "Formas de Pagamento";
inline constexpr std::string_view TabelaCondicoesPagamento = "Condições de Pagamento";
inline constexpr std::string_view TabelaPrecos = "Tabelas de Preço";
inline constexpr std::string_view TabelaProdutosServicos = "Produtos e Serviços";
inline constexpr std::string_view TabelaECFs = "ECFs";
inline constexpr std::string_view TabelaEstoque = "Estoque";
inline constexpr std::string_view TabelaArquivosControle = "Arquivos de Controle";

// The choices for a Sintegra file. Each begins with its code.
inline constexpr std::string_view NaturezasSintegra[] = {
    "1 - Interestaduais somente com Subst. Tributária",
    "2 - Interestaduais com ou sem Subst. Tributária",
    "3 - Totalidade das operações do informante",
};
// The codes skip 4, so a position in the list does not give the code: index 3 holds code 5. Take
// the code from the start of the text, not from the index.
inline constexpr std::string_view FinalidadesSintegra[] = {
    "1 - Normal",
    "2 - Retificação total de arquivo",
    "3 - Retificação aditiva de arquivo",
    "5 - Desfazimento",
};

inline constexpr std::string_view Atencao = "Atenção";
// The adjacent literals join into one message; only the \n marks break its lines.
inline constexpr std::string_view UsuarioSemAcessoFilial =
    "Usuário atual não possui acesso a filial do ECF conectado.\n\nVocê pode:\n"
    "1 - Habilitar esta filial para o usuário atual no Talvo Empresarial, Importar Registros no menu Cadastros do "
    "ZQ ECF e optar pelo botão Atualizar Cadastro para atualizar a relação Usuário/Filial.\n\n"
    "2 - Trocar Usuário para acessar o sistema com um usuário que possua acesso a esta filial.\n\n"
    "3 - Fechar o aplicativo sem efetuar nenhuma ação.";

}  // namespace TextoTela
