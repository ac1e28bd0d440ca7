/*
 * Holds the field rules for the stored records of the Talvo connection as constant tables, built
 * and bounds-checked at compile time. Small helpers make the recurring rows, each array of rows
 * becomes a TabelaRegras for one record struct, and the group arrays at the end pair those tables
 * with a label and a catalogue entry in the order of the run. Rows that need more than a field
 * call members of CCFCheckValoresConexaoTalvo. Row order is the order in which the rules run, and
 * so the order of the messages.
 */
#include "check/TabelasConexaoTalvo.h"

#include "check/CFCheckValoresConexaoTalvo.h"
#include "check/TextosVerificacao.h"
#include "data/files/Catalogo.h"

namespace Verificacao {

namespace T = TextoVerificacao;
using F = CCFCheckValoresConexaoTalvo;

namespace {

// Takes an offset and a width, while Bytes takes the first and last byte, both included: O(8, 4)
// and Bytes(8, 11) are the same field. Mixing up the two forms still compiles as long as the
// result lies inside the record.
constexpr Campo O(uint16_t inicio, uint16_t largura) {
    return {inicio, largura};
}

// The letters are held as bits of a 256-bit set: 'F' is 70, so it is bit 6 of the second 64-bit
// word. An empty field, byte 0, is not in the set and is reported.
constexpr Valores kTiposPessoa = Lista({'F', 'J'});
// Exactly one of the four low bits may be set. 3 fails because it has two of them, and 0 fails
// because it has none.
constexpr Valores kUmBitDeQuatro = Lista({1, 2, 4, 8});
// Like the set above but with 0 accepted and 8 left out; 3 still fails, so values cannot be
// combined.
constexpr Valores kModulosTEF = Lista({0, 1, 2, 4});

// The label is empty because the row brings its own message, which takes the record's position and
// the value. The level stays at the default, an error.
constexpr Regra TipoProdutoServico(Campo campo) {
    return Conjunto({}, campo, Lista({'P', 'S'}), Nivel::Padrao, T::TipoProdutoServicoInvalido);
}
// 1 is refused although it lies between accepted values, which is why this is a set and not a
// range.
constexpr Regra CasasDecimais(Campo campo) {
    return Conjunto({}, campo, Lista({0, 2, 3}), Nivel::Padrao, T::CasasDecimaisInvalidas);
}
// The unsigned comparison makes one upper limit catch negative values too: -1 becomes the largest
// 64-bit number, far above 1'000'000. If the field has the scale of the money fields, where 10,000
// is 1, that limit stands for 100. The caller chooses whether zero passes, with a minimum of 0 or
// 1.
constexpr Regra Percentual(std::string_view rotulo, Campo campo, int64_t minimo) {
    return FaixaSemSinal(rotulo, campo, minimo, 1'000'000);
}
// Used on two-byte fields, which cannot exceed 65535, so in effect only zero is reported.
constexpr Regra Numero(std::string_view rotulo, Campo campo) {
    return Faixa(rotulo, campo, 1, 65535);
}

// ---- CFCCONTR.DAT, CFEMPRES.DAT and CFFILIAL.DAT

constexpr Regra kRegrasCtrlAtualizacao[] = {
    DataObrigatoria("Data Atualização Filial", O(0, 4)),
    HoraObrigatoria("Hora Atualização Filial", O(4, 4)),
    Reservado(Bytes(8, 511)),
};
// The rows here cover every byte from 0 to 511. RegrasDe refuses a row that reaches beyond the
// struct but does not notice a gap between rows, so a field added to the struct is judged only
// once it has a row.
constexpr TabelaRegras kCtrlAtualizacao = RegrasDe<REG_CF_CTRL_ATUALIZACAO>(kRegrasCtrlAtualizacao);

// Bytes 8 to 11 and 164 to 180 are filled by the ERP link as it delivers them.
constexpr Regra kRegrasEmpresa[] = {
    Numero("Versão Talvo", O(12, 2)),
    TextoObrigatorio("Razão Social", O(14, 150)),
    Reservado(Bytes(181, 479)),
    Selo(O(480, 32)),
};
// A seal row ties the table to the record's size: 480 + 32 is 512, and RegrasDe stops the build if
// the struct has any other size.
constexpr TabelaRegras kEmpresa = RegrasDe<REG_CF_EMPRESA>(kRegrasEmpresa);

// The client pointer may be zero, since Cliente accepts it. Of the texts, the branch code and the
// four CFOP codes must be filled; the others may be empty but must not have bytes after their end.
// An unknown Tipo Pessoa is only a warning.
constexpr Regra kRegrasFilial[] = {
    Referencia(Tabela::Cliente, O(20, 4)),
    TextoObrigatorio("Código", O(32, 6)),
    Texto("Razão Social", O(38, 150)),
    Texto("Identificação", O(188, 40)),
    Texto("Nome Fantasia", O(228, 80)),
    Texto("CNPJ/CPF", O(308, 20)),
    Texto("Inscrição Estadual", O(328, 20)),
    Texto("Inscrição Municipal", O(348, 20)),
    Texto("Endereço", O(368, 60)),
    Texto("Número", O(428, 6)),
    Texto("Bairro", O(434, 40)),
    Texto("Complemento Endereço", O(474, 40)),
    Texto("Município", O(514, 42)),
    Texto("Estado", O(556, 4)),
    Texto("CEP", O(560, 10)),
    Texto("DDD", O(570, 6)),
    Texto("Telefone", O(576, 10)),
    Texto("Fax", O(586, 10)),
    Texto("Titular", O(596, 60)),
    Texto("Email", O(656, 60)),
    TextoObrigatorio("Código CFOP Produto", O(716, 8)),
    TextoObrigatorio("Código CFOP Mercadoria", O(724, 8)),
    TextoObrigatorio("Código CFOP Substituição Tributária", O(732, 8)),
    TextoObrigatorio("Código CFOP Serviço", O(740, 8)),
    Conjunto("Tipo Pessoa", O(748, 1), kTiposPessoa, Nivel::Aviso),
    Sinalizador("Contribuinte IPI", O(749, 1)),
    Sinalizador("Optante Simples", O(750, 1)),
    Sinalizador("Utiliza NFe ZQ", O(751, 1)),
    Sinalizador("Excluído", O(752, 1)),
    Sinalizador("Programa Concessão Créditos Lei 415908", O(753, 1)),
    Sinalizador("Exerce Comércio Atacadista/Varejista", O(754, 1)),
    Reservado(Bytes(755, 799)),
    Selo(O(800, 32)),
};
// The flags end at byte 754 and the reserved bytes run from 755 up to the seal at 800. A new flag
// takes the first reserved byte, and the Reservado row must then start one byte later.
constexpr TabelaRegras kFilial = RegrasDe<REG_CF_FILIAL>(kRegrasFilial);

// ---- CFUSUARI.DAT, CFUSUFIL.DAT and CFUSUPRM.DAT

constexpr Regra kRegrasUsuario[] = {
    CodigoDe<&F::VerificaUsuario>(),
};
// The single row hands the whole record to VerificaUsuario, so this table adds no field rule of
// its own. The rules for the fields on either side of the password stand in the two arrays below.
constexpr TabelaRegras kUsuario = RegrasDe<REG_CF_USUARIO>(kRegrasUsuario);

// Covers bytes 8 to 75. The next array resumes at 94, so bytes 76 to 93 belong to neither and no
// row here judges them. The count of the branch block is only two bytes wide.
constexpr Regra kRegrasUsuarioAntesDaSenha[] = {
    Referencia(Tabela::Vendedor, O(8, 4)),
    Bloco<&F::ArquivoFiliaisUsuario>("Filiais Ativas", O(12, 4), O(16, 2)),
    Texto("Apelido", O(18, 18)),
    Texto("Nome", O(36, 40)),
};
// Contains the user's seal row, so a user record whose check does not reach this array has its
// seal left unjudged by these tables.
constexpr Regra kRegrasUsuarioDepoisDaSenha[] = {
    Sinalizador("Testar Enter", O(94, 1)),
    Sinalizador("Usuário Supervisor", O(95, 1)),
    Sinalizador("Excluído", O(96, 1)),
    Reservado(Bytes(97, 151)),
    Selo(O(152, 32)),
};

// The branch is required, so a zero pointer is reported here, unlike the optional branch of a
// seller.
constexpr Regra kRegrasUsuarioFilial[] = {
    Referencia(Tabela::Filial, O(0, 4), true),
    Reservado(Bytes(6, 7)),
};
constexpr TabelaRegras kUsuarioFilial = RegrasDe<REG_CF_USUARIO_FILIAL>(kRegrasUsuarioFilial);

// Byte 20 is not a permission.
constexpr Regra kRegrasUsuarioPermissao[] = {
    Referencia(Tabela::Usuario, O(0, 4), true),
    Sinalizador("Permissão - Manter Propriedades Geral", O(4, 1)),
    Sinalizador("Permissão - Manter Propriedades Filial", O(5, 1)),
    Sinalizador("Permissão - Exibir Saldo Estoque", O(6, 1)),
    Sinalizador("Permissão - Exibir Totalizadores", O(7, 1)),
    Sinalizador("Permissão - Importar Cadatros", O(8, 1)),
    Sinalizador("Permissão - Configurar Impressora Fiscal", O(9, 1)),
    Sinalizador("Permissão - Autorizar Impressora Fiscal", O(10, 1)),
    Sinalizador("Permissão - Cessar Uso Impressora Fiscal", O(11, 1)),
    Sinalizador("Permissão - Programar ECF Forma Pagamento", O(12, 1)),
    Sinalizador("Permissão - Programar ECF Alíquota", O(13, 1)),
    Sinalizador("Permissão - Consultar Permissão Usuario", O(14, 1)),
    Sinalizador("Permissão - Manter Permissão Usuário", O(15, 1)),
    Sinalizador("Permissão - Exibir Monitoramento Sincronização", O(16, 1)),
    Sinalizador("Permissão - Exibir Troca Operador", O(17, 1)),
    Sinalizador("Permissão - Habilitar Filial", O(18, 1)),
    Sinalizador("Permissão - Configurar Atalhos", O(19, 1)),
    Reservado(Bytes(21, 31)),
    Sinalizador("Permissão - Consultar Pré-Venda", O(32, 1)),
    Sinalizador("Permissão - Manter Pré-Venda", O(33, 1)),
    Sinalizador("Permissão - Conceder Desconto Item PV", O(34, 1)),
    Sinalizador("Permissão - Conceder Desconto Especial PV", O(35, 1)),
    Sinalizador("Permissão - Autorizar Venda Sem Estoque PV", O(36, 1)),
    Reservado(Bytes(37, 63)),
    Sinalizador("Permissão - Consultar DAV", O(64, 1)),
    Sinalizador("Permissão - Manter DAV", O(65, 1)),
    Sinalizador("Permissão - Recusar DAV", O(66, 1)),
    Sinalizador("Permissão - Conceder Desconto Item DAV", O(67, 1)),
    Sinalizador("Permissão - Impressão PDF DAV", O(68, 1)),
    Sinalizador("Permissão - Conceder Desconto Especial DAV", O(69, 1)),
    Reservado(Bytes(70, 79)),
    Sinalizador("Permissão - Consultar DAV-OS", O(80, 1)),
    Sinalizador("Permissão - Manter DAV-OS", O(81, 1)),
    Sinalizador("Permissão - Recusar DAV-OS", O(82, 1)),
    Sinalizador("Permissão - Conceder Desconto Item DAV-OS", O(83, 1)),
    Sinalizador("Permissão - Impressão PDF DAV-OS", O(84, 1)),
    Sinalizador("Permissão - Conceder Desconto Especial DAV-OS", O(85, 1)),
    Reservado(Bytes(86, 95)),
    Sinalizador("Permissão - Consultar Mapa Resumo", O(96, 1)),
    Sinalizador("Permissão - Manter Mapa Resumo", O(97, 1)),
    Sinalizador("Permissão - Integrar CN", O(98, 1)),
    Sinalizador("Permissão - Integrar KR", O(99, 1)),
    Reservado(Bytes(100, 127)),
    Sinalizador("Permissão - Consultar Cupom Emitido", O(128, 1)),
    Sinalizador("Permissão - Integrar FT", O(129, 1)),
    Sinalizador("Permissão - Integrar ES", O(130, 1)),
    Sinalizador("Permissão - Integrar FN", O(131, 1)),
    Reservado(Bytes(132, 159)),
    Sinalizador("Permissão - Emitir Cupom Fiscal", O(160, 1)),
    Sinalizador("Permissão - Conceder Desconto Item CF", O(161, 1)),
    Sinalizador("Permissão - Conceder Desconto Especial CF", O(162, 1)),
    Sinalizador("Permissão - Cancelar Cupom Fiscal", O(163, 1)),
    Sinalizador("Permissão - Cancelar Cupom Fiscal Item", O(164, 1)),
    Sinalizador("Permissão - Emitir Pré-Venda", O(165, 1)),
    Sinalizador("Permissão - Emitir DAV", O(166, 1)),
    Sinalizador("Permissão - Imprimir DAV", O(167, 1)),
    Sinalizador("Permissão - Atualizar Base Dados Local", O(168, 1)),
    Sinalizador("Permissão - Encerrar ECF", O(169, 1)),
    Sinalizador("Permissão - Efetuar Abertura Dia", O(170, 1)),
    Sinalizador("Permissão - Efetuar Fechamento Dia", O(171, 1)),
    Sinalizador("Permissão - Efetuar Suprimento", O(172, 1)),
    Sinalizador("Permissão - Efetuar Sangria", O(173, 1)),
    Sinalizador("Permissão - Efetuar Transação Administrativa TEF", O(174, 1)),
    Sinalizador("Permissão - Exibir Informações Impressora", O(175, 1)),
    Sinalizador("Permissão - Efetuar Abertura Gaveta", O(176, 1)),
    Sinalizador("Permissão - Efetuar Troca Operador", O(177, 1)),
    Sinalizador("Permissão - Informar Peso Balança", O(178, 1)),
    Sinalizador("Permissão - Arquivo Eletrônico Espelho MFD", O(179, 1)),
    Sinalizador("Permissão - Arquivo Eletrônico Cotepe 17/04", O(180, 1)),
    Sinalizador("Permissão - Relatório Gerencial DAV Emitidos", O(181, 1)),
    Sinalizador("Permissão - Relatório Gerencial Meios de Pagamento", O(182, 1)),
    Sinalizador("Permissão - Emitir Nota Manual", O(183, 1)),
    Sinalizador("Permissão - Autorizar Venda Bloqueada", O(184, 1)),
    Sinalizador("Permissão - Autorizar Venda Sem Estoque", O(185, 1)),
    Reservado(Bytes(186, 191)),
    Sinalizador("Permissão - Consultar RVM", O(192, 1)),
    Sinalizador("Permissão - Manter RVM", O(193, 1)),
    Reservado(Bytes(194, 208)),
    Sinalizador("Permissão - Manter Exportação Produtos", O(209, 1)),
    Sinalizador("Permissão - Consultar Exportação Produtos", O(210, 1)),
    Sinalizador("Permissão - Excluir Exportação Produtos", O(211, 1)),
    Sinalizador("Permissão - Manter Exportação Cupons", O(212, 1)),
    Sinalizador("Permissão - Consultar Exportação Cupons", O(213, 1)),
    Sinalizador("Permissão - Excluir ExportacaoCupons", O(214, 1)),
    Reservado(Bytes(215, 223)),
    Sinalizador("Permissão - Emitir Relatório Cupons Emitidos", O(224, 1)),
    Sinalizador("Permissão - Emitir Formulário Mapas Resumo", O(225, 1)),
    Sinalizador("Permissão - Emitir Relatório Mapas Resumo", O(226, 1)),
    Sinalizador("Permissão - Emitir Relatorio Log COO", O(227, 1)),
    Sinalizador("Permissão - Arquivo Eletrônico Cotepe 3505", O(228, 1)),
    Sinalizador("Permissão - Emitir Relatório Totalizadores Formas Pagamento", O(229, 1)),
    Sinalizador("Permissão - Arquivo Eletrônico SpedFiscal", O(230, 1)),
    Sinalizador("Permissão - Arquivo Eletrônico Sintegra", O(231, 1)),
    Sinalizador("Permissão - Emitir Relatório Troca Operador", O(232, 1)),
    Sinalizador("Permissão - Emitir Relatório Totalizadores Alíquotas", O(233, 1)),
    Sinalizador("Permissão - Emitir Relatório Total Vendas", O(234, 1)),
    Sinalizador("Permissão - Emitir Relatório Transações TEF", O(235, 1)),
    Sinalizador("Permissão - Arquivo Eletrônico SpedFiscal 1600", O(236, 1)),
    Sinalizador("Permissão - Arquivo Eletrônico SEFIIPE", O(237, 1)),
    Sinalizador("Permissão - Emitir Relatório Pagamentos Por Cupom", O(238, 1)),
    Sinalizador("Permissão - Gerar Integração Intranet Zafirela", O(239, 1)),
    Sinalizador("Permissão - Arquivo Eletrônico FISCO - Redução Z", O(240, 1)),
    Sinalizador("Permissão - Arquivo Eletrônico FISCO - Estoque", O(241, 1)),
    Reservado(Bytes(242, 255)),
};
// Each permission is one byte, 0 or 1, with reserved bytes between the groups that must be zero. A
// new permission must be cut out of its Reservado row: one placed at byte 186 needs that row to
// become Bytes(187, 191), or a granted permission would be reported as a used reserved byte.
constexpr TabelaRegras kUsuarioPermissao = RegrasDe<REG_CF_USUARIO_PERMISSAO>(kRegrasUsuarioPermissao);

// ---- CFCLIENT.DAT and CFVENDED.DAT

constexpr Regra kRegrasCliente[] = {
    ValorPositivo("Desconto Sugerido", O(0, 8)),
    Referencia(Tabela::TabelaPreco, O(24, 4), false),
    Referencia(Tabela::TabelaPreco, O(28, 4), false),
    Referencia(Tabela::FormaPagto, O(48, 4), false),
    Referencia(Tabela::CondicaoPagto, O(52, 4), false),
    Texto("CNPJ/CPF", O(56, 20)),
    Texto("Código", O(76, 12)),
    Texto("Nome", O(88, 52)),
    Texto("Endereço", O(140, 42)),
    Texto("Bairro", O(182, 22)),
    Texto("Complemento", O(204, 22)),
    Texto("Nome Cidade", O(226, 42)),
    Texto("Sigla Estado", O(268, 4)),
    Texto("Inscrição Estadual", O(272, 22)),
    Texto("Inscrição Suframa", O(294, 10)),
    Texto("CEP", O(304, 18)),
    Texto("Inscrição Municipal", O(322, 22)),
    Texto("CEI", O(344, 14)),
    Texto("Inscrição Estadual", O(358, 20)),
    Texto("Fone1", O(378, 12)),
    Texto("Fax", O(390, 12)),
    Texto("E-mail", O(402, 66)),
    Sinalizador("Venda Bloqueada", O(468, 1)),
    Sinalizador("Excluído", O(469, 1)),
    Conjunto("Tipo Pessoa", O(470, 1), kTiposPessoa, Nivel::Aviso),
    Faixa("Tipo Desconto Sugerido", O(473, 1), 0, 2),
    Sinalizador("Brasil", O(471, 1)),
    Sinalizador("Sem Número", O(472, 1)),
    Reservado(Bytes(474, 495)),
    Selo(O(496, 32)),
};
// The rows do not strictly follow the offsets: byte 473 is judged before 471 and 472. Price table,
// payment form and payment condition pointers may be zero, but a nonzero one must not exceed the
// number of records in its table.
constexpr TabelaRegras kCliente = RegrasDe<REG_CF_CLIENTE>(kRegrasCliente);

constexpr Regra kRegrasVendedor[] = {
    Referencia(Tabela::Filial, O(0, 4), false),
    TextoObrigatorio("Código", O(12, 12)),
    TextoObrigatorio("Nome", O(24, 50)),
    Sinalizador("Excluído", O(74, 1)),
    Reservado(Bytes(75, 79)),
    Selo(O(80, 32)),
};
// A seller without a branch passes; a branch that is given must exist. Code and name must not be
// empty.
constexpr TabelaRegras kVendedor = RegrasDe<REG_CF_VENDEDOR>(kRegrasVendedor);

// ---- CFFRMPGT.DAT, CFCNDPGT.DAT and CFCNDPCL.DAT

constexpr Regra kRegrasFormaPagto[] = {
    TextoObrigatorio("Código", O(12, 12)),
    TextoObrigatorio("Descrição", O(24, 52)),
    Texto("Totalizador TEF", O(76, 16)),
    Sinalizador("Emitir CNF Vinculado", O(92, 1)),
    Conjunto("Tipo Pagamento", O(93, 1), kUmBitDeQuatro),
    Conjunto("Tipo TEF", O(94, 1), kModulosTEF),
    Faixa("Tipo Consulta Cheque", O(95, 1), 0, 2),
    Sinalizador("Excluído", O(96, 1)),
    Conjunto("Tipo Conta Admin/Sacado", O(97, 1), Lista({0, 1, 2})),
    Reservado(Bytes(98, 111)),
    Selo(O(112, 32)),
};
// Tipo Pagamento must have one of its four bits set, while Tipo TEF may be 0. Bytes 95 and 97
// accept the same values 0 to 2, but one is a range and the other a set, so their faults are
// worded differently.
constexpr TabelaRegras kFormaPagto = RegrasDe<REG_CF_FORMA_PAGAMENTO>(kRegrasFormaPagto);

// A percentage of 0 passes here, whereas an instalment's percentage must be at least 1. Fields
// that start at 1, such as Tipo Amortização, reject a byte left at zero, and those that start at 0
// accept it.
constexpr Regra kRegrasCondicaoPagto[] = {
    Percentual("Percentual Desconto/Acréscimo", O(0, 8), 0),
    Bloco<&F::ArquivoParcelasCondicaoPagto>("Parcelas", O(12, 4), O(20, 4)),
    Data("Data Validade", O(16, 4)),
    TextoObrigatorio("Código", O(24, 12)),
    TextoObrigatorio("Nome", O(36, 52)),
    Faixa("Tipo Vista Prazo", O(88, 1), 1, 2),
    Faixa("Tipo Desconto/Acréscimo", O(89, 1), 0, 2),
    Sinalizador("Abater Entrada", O(90, 1)),
    Faixa("Tipo Acréscimo", O(91, 1), 0, 2),
    Faixa("Tipo Juros", O(92, 1), 0, 2),
    Faixa("Tipo Amortização", O(93, 1), 1, 2),
    Sinalizador("Possui Entrada", O(94, 1)),
    Sinalizador("Excluído", O(95, 1)),
    Selo(O(96, 32)),
};
// The block's first instalment is at byte 12 and its count at byte 20, with the expiry date
// between them. Both go into the one Bloco row, so they are judged together before the date.
constexpr TabelaRegras kCondicaoPagto = RegrasDe<REG_CF_CONDICAO_PAGAMENTO>(kRegrasCondicaoPagto);

// The minimum of 1 reports an instalment with no share, since the same helper is used as for the
// condition's percentage.
constexpr Regra kRegrasCondicaoParcelas[] = {
    Percentual("Percentual Parcela", O(0, 8), 1),
    Reservado(Bytes(12, 15)),
};
constexpr TabelaRegras kCondicaoParcelas = RegrasDe<REG_CF_CONDICAO_PAGAMENTO_PARCELAS>(kRegrasCondicaoParcelas);

// ---- CFMENSGM.DAT, CFTABPRE.DAT, CFTPRITM.DAT and CFMEDIDA.DAT. The message text is reported under the code's label.

constexpr Regra kRegrasMensagem[] = {
    TextoObrigatorio("Código Mensagem", O(4, 12)),
    TextoObrigatorio("Código Mensagem", O(16, 502)),
    Sinalizador("Excluído", O(518, 1)),
    Reservado(O(519, 1)),
    Selo(O(520, 32)),
};
// The text begins at 16 and is 502 bytes wide, so it ends where the flag begins, at 518. Changing
// one width in such a chain means moving every offset after it.
constexpr TabelaRegras kMensagem = RegrasDe<REG_CF_MENSAGEM>(kRegrasMensagem);

// The items are a run in another file, named by the first position and the count. The expiry date
// may be zero, which passes; any other value must be a valid date.
constexpr Regra kRegrasTabelaPreco[] = {
    Bloco<&F::ArquivoItensTabelaPreco>("Itens", O(4, 4), O(12, 4)),
    Data("Data Validade Limite", O(8, 4)),
    TextoObrigatorio("Código Tabela Preço", O(16, 12)),
    TextoObrigatorio("Nome Tabela Preço", O(28, 52)),
    TipoProdutoServico(O(80, 1)),
    Sinalizador("Considerar IPI", O(81, 1)),
    Sinalizador("Excluído", O(82, 1)),
    Reservado(Bytes(83, 87)),
    Selo(O(88, 32)),
};
constexpr TabelaRegras kTabelaPreco = RegrasDe<REG_CF_TABELA_PRECO>(kRegrasTabelaPreco);

// A price or a maximum discount of zero passes and only negative amounts are reported. The product
// pointer may be zero as well.
constexpr Regra kRegrasTabelaPrecoItem[] = {
    ValorPositivo("Preço Venda", O(0, 8)),
    ValorPositivo("Desconto Máximo", O(8, 8)),
    Referencia(Tabela::ProdutoServicoChave, O(16, 4), false),
    TipoProdutoServico(O(30, 1)),
    Reservado(O(31, 1)),
};
constexpr TabelaRegras kTabelaPrecoItem = RegrasDe<REG_CF_TABELA_PRECO_ITEM>(kRegrasTabelaPrecoItem);

constexpr Regra kRegrasUnidadeMedida[] = {
    TextoObrigatorio("Código", O(4, 12)),
    TextoObrigatorio("Descrição", O(16, 42)),
    CasasDecimais(O(58, 1)),
    TipoProdutoServico(O(59, 1)),
    Sinalizador("Excluído", O(60, 1)),
    Reservado(Bytes(61, 63)),
    Selo(O(64, 32)),
};
// The two helper rows bring complete messages, so a fault in byte 58 or 59 is told without a field
// label, unlike the flag that follows them.
constexpr TabelaRegras kUnidadeMedida = RegrasDe<REG_CF_UNIDADE_MEDIDA>(kRegrasUnidadeMedida);

// ---- The product files. A product's composition is a run named by its key record; the product's own two fields for
// it are leftovers that nothing reads.

constexpr Regra kRegrasProdutoServicoChave[] = {
    CodigoDe<&F::VerificaPonteiroProdutoServico>(),
    Bloco<&F::ArquivoComposicao>("Composição", O(8, 4), O(12, 4)),
    TipoProdutoServico(O(22, 1)),
    Sinalizador("Excluído", O(23, 1)),
};
// Tabela lists the product key but not the product itself, so no Referencia row can name a
// product; the first row is code for that reason. Being first, it also reports before the
// composition block.
constexpr TabelaRegras kProdutoServicoChave = RegrasDe<REG_CF_PRODUTO_SERVICO_CHAVE>(kRegrasProdutoServicoChave);

// The unit is reported when zero even without the required flag, because its table is marked
// Reportado. In each block the count lies 44 bytes after the first position: 40 goes with 84, 52
// with 96, 68 with 112. PIS/COFINS has two such pairs, both pointing into the same child file. The
// pair 60 and 104 fits the spacing but has no row.
constexpr Regra kRegrasProdutoServico[] = {
    Referencia(Tabela::UnidadeMedida, O(36, 4)),
    Bloco<&F::ArquivoAliquotasICMS>("Alíquotas ICMS", O(40, 4), O(84, 4)),
    Bloco<&F::ArquivoAliquotasISS>("Alíquotas ISS", O(44, 4), O(88, 4)),
    Bloco<&F::ArquivoAliquotasIPI>("Alíquotas IPI", O(48, 4), O(92, 4)),
    Bloco<&F::ArquivoAliquotasPisCofins>("Alíquotas PIS/COFINS", O(52, 4), O(96, 4)),
    Bloco<&F::ArquivoAliquotasPisCofins>("Alíquotas PIS/COFINS", O(56, 4), O(100, 4)),
    Bloco<&F::ArquivoInfoFiscal>("Info Fiscal", O(64, 4), O(108, 4)),
    Bloco<&F::ArquivoInfoExtra>("Info Extra", O(68, 4), O(112, 2)),
    TextoObrigatorio("Código Talvo", O(116, 16)),
    Texto("Referência Principal", O(132, 18)),
    Texto("Nome Produto/Serviço", O(150, 120)),
    Texto("Código NCM", O(270, 18)),
    Texto("Código CEST", O(327, 12)),
    Texto("Código ExImposto Importação", O(288, 4)),
    TipoProdutoServico(O(322, 1)),
    CasasDecimais(O(323, 1)),
    Conjunto("Indicador PPT", O(324, 1), Lista({'P', 'T'})),
    Conjunto("Indicador IAT", O(325, 1), Lista({'A', 'T'})),
    Sinalizador("É Kit Produto", O(326, 1)),
    Reservado(Bytes(339, 351)),
    Selo(O(352, 32)),
};
// The CEST text at byte 327 is judged before the fields at 288 and 322, so its message comes
// first. The seal ends at byte 384, which must be the size of the struct.
constexpr TabelaRegras kProdutoServico = RegrasDe<REG_CF_PRODUTO_SERVICO>(kRegrasProdutoServico);

// The product key is required, so zero is reported. The code type must be exactly one of 1, 2, 4
// and 8.
constexpr Regra kRegrasProdutoServicoCodigo[] = {
    Referencia(Tabela::ProdutoServicoChave, O(0, 4), true),
    TextoObrigatorio("Código", O(4, 18)),
    Conjunto("Tipo Código", O(22, 1), kUmBitDeQuatro),
    Reservado(O(23, 1)),
};
constexpr TabelaRegras kProdutoServicoCodigo = RegrasDe<REG_CF_PRODUTO_SERVICO_CODIGO>(kRegrasProdutoServicoCodigo);

// A zero branch passes, and so does an empty state code; the tax situation code must be filled.
// Byte 48 must be one of the five letters, so a byte left at zero is reported.
constexpr Regra kRegrasAliquotaICMS[] = {
    Referencia(Tabela::Filial, O(28, 4), false),
    Texto("Sigla UF", O(36, 4)),
    TextoObrigatorio("Código Situação Tributária", O(40, 4)),
    Texto("Código CSOSN", O(44, 4)),
    Conjunto("Situação Tributária", O(48, 1), Lista({'F', 'I', 'N', 'S', 'T'})),
    Reservado(Bytes(51, 55)),
};
constexpr TabelaRegras kAliquotaICMS = RegrasDe<REG_CF_PRODUTO_SERVICO_ALIQUOTA_ICMS>(kRegrasAliquotaICMS);

constexpr Regra kRegrasAliquotaISS[] = {
    Reservado(Bytes(12, 15)),
};
// Only the reserved bytes have a rule. The table is still needed, since the file's entry in
// kGrupoProdutoServico has to point to one.
constexpr TabelaRegras kAliquotaISS = RegrasDe<REG_CF_PRODUTO_SERVICO_ALIQUOTA_ISS>(kRegrasAliquotaISS);

// The expiry date may be zero. Tipo IPI may not, since its range starts at 1, while the three
// bytes after it are plain flags for which 0 is valid.
constexpr Regra kRegrasAliquotaIPI[] = {
    Referencia(Tabela::Filial, O(20, 4), false),
    Data("Data Validade Redução Base Cálculo IPI", O(24, 4)),
    Faixa("Tipo IPI", O(28, 1), 1, 2),
    Sinalizador("Imunidade Isenção Não Tributada IPI", O(29, 1)),
    Sinalizador("Suspensão Ou Alíquota Zero IPI", O(30, 1)),
    Sinalizador("Código Período Apuração IPI", O(31, 1)),
    Texto("Código Tributação Saída IPI", O(32, 4)),
    Reservado(Bytes(36, 39)),
};
constexpr TabelaRegras kAliquotaIPI = RegrasDe<REG_CF_PRODUTO_SERVICO_ALIQUOTA_IPI>(kRegrasAliquotaIPI);

constexpr Regra kRegrasAliquotaPisCofins[] = {
    Referencia(Tabela::Filial, O(28, 4), false),
    Data("Data Início Vigência", O(32, 4)),
    Data("Data Final Vigência", O(36, 4)),
    Reservado(Bytes(44, 47)),
};
// Each date is judged alone and may be zero. Rows do not see one another, so this table does not
// compare the start of the period with its end.
constexpr TabelaRegras kAliquotaPisCofins =
    RegrasDe<REG_CF_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINS>(kRegrasAliquotaPisCofins);

// Both pointers are required, so a component with no branch or no product key is reported. The
// product pointer names a key record, as in the price table items.
constexpr Regra kRegrasComposicao[] = {
    Referencia(Tabela::Filial, O(16, 4), true),
    Referencia(Tabela::ProdutoServicoChave, O(20, 4), true),
    TipoProdutoServico(O(30, 1)),
    Reservado(O(31, 1)),
};
constexpr TabelaRegras kComposicao = RegrasDe<REG_CF_PRODUTO_SERVICO_COMPOSICAO>(kRegrasComposicao);

constexpr Regra kRegrasInfoFiscal[] = {
    Referencia(Tabela::Filial, O(16, 4), false),
    Reservado(Bytes(36, 55)),
};
// The branch may be zero. The bytes from 20 to 35 have no row, so the reserved range is the only
// other thing judged.
constexpr TabelaRegras kInfoFiscal = RegrasDe<REG_CF_PRODUTO_SERVICO_INFO_FISCAL>(kRegrasInfoFiscal);

// The three category pointers may be zero. A nonzero one is looked up only when the connection is
// not in-process, because Categoria is marked that way in the reference table.
constexpr Regra kRegrasInfoExtra[] = {
    Referencia(Tabela::Filial, O(0, 4), false),     Referencia(Tabela::Categoria, O(8, 4), false),
    Referencia(Tabela::Categoria, O(12, 4), false), Referencia(Tabela::Categoria, O(16, 4), false),
    Sinalizador("Utiliza Balança Venda", O(32, 1)), Reservado(Bytes(33, 55)),
};
constexpr TabelaRegras kInfoExtra = RegrasDe<REG_CF_PRODUTO_SERVICO_INFO_EXTRA>(kRegrasInfoExtra);

// The item count is two bytes wide at offset 6, not directly after the four-byte position. The
// seal covers the grade record alone; the items have no seal row of their own.
constexpr Regra kRegrasGrade[] = {
    Bloco<&F::ArquivoItensGrade>("Item Grade", O(0, 4), O(6, 2)),
    Sinalizador("Excluído", O(8, 1)),
    Reservado(Bytes(9, 15)),
    Selo(O(16, 32)),
};
constexpr TabelaRegras kGrade = RegrasDe<REG_CF_PRODUTO_GRADE>(kRegrasGrade);

constexpr Regra kRegrasGradeItem[] = {
    TextoObrigatorio("Código Item Grade", O(2, 6)),
    TextoObrigatorio("Descrição Item Grade", O(8, 52)),
    Sinalizador("Excluído", O(60, 1)),
    Reservado(Bytes(61, 63)),
};
constexpr TabelaRegras kGradeItem = RegrasDe<REG_CF_PRODUTO_GRADE_ITEM>(kRegrasGradeItem);

// ---- CFCTRES.DAT and CFSLDESnnnn.DAT. A stock control that is not in use has only its branch.

constexpr Regra kRegrasCtrlEstoque[] = {
    Referencia(Tabela::Filial, O(0, 4), true),
    CodigoDe<&F::VerificaCtrlEstoqueAtivo>(),
    Reservado(Bytes(42, 47)),
};
// The branch and the reserved bytes are judged for every record. What holds only for a control in
// use is left to the code row and stands in the array below.
constexpr TabelaRegras kCtrlEstoque = RegrasDe<REG_CF_CTRL_ESTOQUE>(kRegrasCtrlEstoque);

// Zero is a fault for the ECF, the date and the time alike. The code row stands between them, so
// its messages come after those of the ECF and before those of the date.
constexpr Regra kRegrasCtrlEstoqueAtivo[] = {
    Referencia(Tabela::ECF, O(4, 4), true),
    CodigoDe<&F::VerificaLogCOOAtualizacao>(),
    DataObrigatoria("Data Atualização", O(20, 4)),
    HoraObrigatoria("Hora Atualização", O(24, 4)),
};

// Both pointers are required: a balance has to name a branch and a product key. The bytes before
// 56 and those from 64 to 75 have no row here.
constexpr Regra kRegrasSaldoEstoque[] = {
    Referencia(Tabela::Filial, O(56, 4), true),
    Referencia(Tabela::ProdutoServicoChave, O(60, 4), true),
    Reservado(Bytes(76, 87)),
    Selo(O(88, 32)),
};

// ---- CFECFCAB.DAT and CFECFALI.DAT

constexpr Regra kRegrasEmissoraECF[] = {
    Referencia(Tabela::Filial, O(8, 4), true),
    Bloco<&F::ArquivoAliquotasECF>("Alíquotas ECF", O(12, 4), O(16, 4)),
    Data("Data SB", O(28, 4)),
    Hora("Hora SB", O(32, 4)),
    Numero("Número Caixa", O(40, 2)),
    TextoObrigatorio("Código", O(43, 10)),
    TextoObrigatorio("Marca", O(53, 30)),
    TextoObrigatorio("Modelo", O(83, 22)),
    TextoObrigatorio("Número Serial", O(105, 30)),
    Reservado(Bytes(135, 174)),
    Texto("Versão SB", O(175, 12)),
    Texto("Tipo", O(187, 8)),
    Sinalizador("Impressora Térmica", O(195, 1)),
    Sinalizador("Número de Série Criptografado", O(196, 1)),
    Sinalizador("Busca Informações Troca Operador", O(197, 1)),
    Sinalizador("Abre Gaveta", O(198, 1)),
    Sinalizador("Atualiza Movimentos Replicado", O(199, 1)),
    Faixa("Flags TEF", O(200, 1), 0, 7),
    Sinalizador("Excluído", O(201, 1)),
    Reservado(Bytes(202, 215)),
    Selo(O(216, 32)),
};
// Flags TEF accepts 0 to 7, which is every combination of its three low bits; 5, for instance, is
// 4 and 1 together. The date and time at 28 and 32 are separate rows, so either may be zero
// without the other.
constexpr TabelaRegras kEmissoraECF = RegrasDe<REG_CF_EMISSOR_ECF>(kRegrasEmissoraECF);

constexpr Regra kRegrasEmissoraECFAliquota[] = {
    ValorMaiorQueZero("Alíquota", O(0, 8)),
    TextoObrigatorio("Código Alíquota", O(8, 6)),
    Conjunto("Tipo Alíquota", O(14, 1), Lista({0, 1})),
    Reservado(O(15, 1)),
};
// A rate of zero is reported. The upper limit is the largest signed 64-bit value, so no rate is
// too high for this row.
constexpr TabelaRegras kEmissoraECFAliquota = RegrasDe<REG_CF_EMISSOR_ECF_ALIQUOTA>(kRegrasEmissoraECFAliquota);

// ---- CFEQPCAB.DAT, CFMARMOD.DAT, CFCATEGO.DAT and CFCONFIG.DAT

constexpr Regra kRegrasEquipamento[] = {
    ChaveTexto<&F::TextosEquipamento>(O(0, 8)), Referencia(Tabela::MarcaModelo, O(20, 4)),
    Referencia(Tabela::MarcaModelo, O(24, 4)),  Sinalizador("Excluído", O(28, 1)),
    TextoObrigatorio("Código", O(29, 10)),      Reservado(Bytes(39, 47)),
};
// The two MarcaModelo pointers carry no required flag, yet zero is reported for both, since that
// table reports it regardless. Nonzero ones are looked up only when the connection is not
// in-process. The text key at byte 0 may be zero.
constexpr TabelaRegras kEquipamento = RegrasDe<REG_CF_EQUIPAMENTO>(kRegrasEquipamento);

// Both keys point into the same text file, and each may be zero. The type may not, since its range
// starts at 1.
constexpr Regra kRegrasMarcaModelo[] = {
    ChaveTexto<&F::TextosMarcaModelo>(O(0, 8)),
    ChaveTexto<&F::TextosMarcaModelo>(O(8, 8)),
    Faixa("Tipo", O(20, 1), 1, 2),
    Sinalizador("Excluído", O(21, 1)),
    Reservado(Bytes(22, 39)),
};
constexpr TabelaRegras kMarcaModelo = RegrasDe<REG_CF_MARCA_MODELO>(kRegrasMarcaModelo);

constexpr Regra kRegrasCategoria[] = {
    Sinalizador("Excluído", O(4, 1)),
    TextoObrigatorio("Código", O(5, 10)),
    TextoObrigatorio("Descrição", O(15, 66)),
    Reservado(Bytes(81, 95)),
};
// The description starts at 15 and is 66 bytes wide, so it ends exactly where the reserved bytes
// begin, at 81.
constexpr TabelaRegras kCategoria = RegrasDe<REG_CF_CATEGORIA>(kRegrasCategoria);

constexpr Regra kRegrasConfiguracoes[] = {
    Texto("Fonte Valor Aproximado Tributos", O(0, 52)),
    Sinalizador("Bloquear Faturamento Crédito Disponível", O(52, 1)),
    Sinalizador("Bloquear Faturamento Valor Em Atraso", O(53, 1)),
    Sinalizador("Bloquear Faturamento Dias Em Atraso", O(54, 1)),
    Reservado(Bytes(60, 4095)),
};
// The reserved bytes run to 4095, so the struct must have at least 4096 bytes or the build stops.
// Bytes 55 to 59 have no row.
constexpr TabelaRegras kConfiguracoes = RegrasDe<REG_CF_CONFIGURACOES>(kRegrasConfiguracoes);

}  // namespace

// These four tables appear in no group below. They stand outside the unnamed namespace, so that
// code elsewhere can refer to them, while the arrays of rows they point to stay private to this
// source.
constexpr TabelaRegras kUsuarioAntesDaSenha = RegrasDe<REG_CF_USUARIO>(kRegrasUsuarioAntesDaSenha);
// Built over the same struct as kUsuario. The offsets count from the start of the user record, so
// whoever applies either half must pass the whole record and not a part of it.
constexpr TabelaRegras kUsuarioDepoisDaSenha = RegrasDe<REG_CF_USUARIO>(kRegrasUsuarioDepoisDaSenha);
// Its rows also count from the start of the full stock control record, the same struct that
// kCtrlEstoque describes.
constexpr TabelaRegras kCtrlEstoqueAtivo = RegrasDe<REG_CF_CTRL_ESTOQUE>(kRegrasCtrlEstoqueAtivo);
// The balances are kept in numbered files, not in one fixed file, so this table has no entry with
// a catalogue name in the groups.
constexpr TabelaRegras kSaldoEstoque = RegrasDe<REG_CF_SALDO_ESTOQUE>(kRegrasSaldoEstoque);

// ---- The files of each group, in the order of the run

constexpr ArquivoGrupo kGrupoCtrlAtualizacao[1] = {
    {"controle atualização", &Catalogo::CtrlAtualizacao, &kCtrlAtualizacao}};
// The values after the table are positional, and entries that leave them out take the defaults of
// ArquivoGrupo. This is the only entry that sets both; the configurations set just the first.
constexpr ArquivoGrupo kGrupoEmpresa[1] = {{"empresa", &Catalogo::Empresa, &kEmpresa, true, true}};
constexpr ArquivoGrupo kGrupoFilial[1] = {{"filial", &Catalogo::Filial, &kFilial}};
// The bound is written out: a fourth entry without raising it does not compile, but raising it
// without adding an entry leaves a last element with default values, so the two must change
// together.
constexpr ArquivoGrupo kGrupoUsuario[3] = {
    {"usuário", &Catalogo::Usuario, &kUsuario},
    {"usuário filial", &Catalogo::UsuarioFilial, &kUsuarioFilial},
    {"usuário permissão", &Catalogo::UsuarioPermissao, &kUsuarioPermissao},
};
constexpr ArquivoGrupo kGrupoCliente[1] = {{"cliente", &Catalogo::Cliente, &kCliente}};
constexpr ArquivoGrupo kGrupoVendedor[1] = {{"vendedor", &Catalogo::Vendedor, &kVendedor}};
constexpr ArquivoGrupo kGrupoFormaPagto[1] = {{"forma pagamento", &Catalogo::FormaPagto, &kFormaPagto}};
// The parent comes before its instalments. The parent's block row follows its pointers into the
// child file, while the second entry puts the child's own fields under their rules.
constexpr ArquivoGrupo kGrupoCondicaoPagto[2] = {
    {"condição pagamento", &Catalogo::CondicaoPagto, &kCondicaoPagto},
    {"condição pagamento parcelas", &Catalogo::CondicaoParcelas, &kCondicaoParcelas},
};
constexpr ArquivoGrupo kGrupoMensagem[1] = {{"mensagem", &Catalogo::Mensagem, &kMensagem}};
// The items get their own pass here, so their prices and product pointers are judged whether or
// not a price table points to them.
constexpr ArquivoGrupo kGrupoTabelaPreco[2] = {
    {"tabela preço", &Catalogo::TabelaPreco, &kTabelaPreco},
    {"tabela preço item", &Catalogo::TabelaPrecoItem, &kTabelaPrecoItem},
};
constexpr ArquivoGrupo kGrupoUnidadeMedida[1] = {{"unidade medida", &Catalogo::UnidadeMedida, &kUnidadeMedida}};
// The key file comes first and the product second, followed by the files their blocks point into.
// PIS COFINS appears once although a product has two blocks for it, because both lie in the same
// file. The grades close the list; no block row of the key or the product leads to them.
constexpr ArquivoGrupo kGrupoProdutoServico[12] = {
    {"produto serviço chave", &Catalogo::ProdutoServicoChave, &kProdutoServicoChave},
    {"produto serviço", &Catalogo::ProdutoServico, &kProdutoServico},
    {"produto serviço código", &Catalogo::ProdutoServicoCodigo, &kProdutoServicoCodigo},
    {"produto serviço ICMS", &Catalogo::ProdutoServicoICMS, &kAliquotaICMS},
    {"produto serviço ISS", &Catalogo::ProdutoServicoISS, &kAliquotaISS},
    {"produto serviço IPI", &Catalogo::ProdutoServicoIPI, &kAliquotaIPI},
    {"produto serviço PIS COFINS", &Catalogo::ProdutoServicoPisCofins, &kAliquotaPisCofins},
    {"produto serviço composição", &Catalogo::ProdutoServicoComposicao, &kComposicao},
    {"produto serviço info fiscal", &Catalogo::ProdutoServicoInfoFiscal, &kInfoFiscal},
    {"produto serviço info extra", &Catalogo::ProdutoServicoInfoExtra, &kInfoExtra},
    {"produto grade", &Catalogo::ProdutoGrade, &kGrade},
    {"produto grade item", &Catalogo::ProdutoGradeItem, &kGradeItem},
};
// Only the control file is listed. The balance files that belong to the same subject are checked
// with kSaldoEstoque and not through a group.
constexpr ArquivoGrupo kGrupoCtrlEstoque[1] = {{"controle estoque", &Catalogo::CtrlEstoque, &kCtrlEstoque}};
// Rates follow their printers, so a broken block in the printer's record is told before any fault
// inside the rate records.
constexpr ArquivoGrupo kGrupoECF[2] = {
    {"ECF", &Catalogo::EmissoraECF, &kEmissoraECF},
    {"ECF alíquota", &Catalogo::EmissoraECFAliquota, &kEmissoraECFAliquota},
};
constexpr ArquivoGrupo kGrupoEquipamento[1] = {{"equipamento", &Catalogo::Equipamento, &kEquipamento}};
constexpr ArquivoGrupo kGrupoMarcaModelo[1] = {{"marca modelo", &Catalogo::MarcaModelo, &kMarcaModelo}};
constexpr ArquivoGrupo kGrupoCategoria[1] = {{"categoria", &Catalogo::Categoria, &kCategoria}};
// Sets the first of the two optional values, as the company's entry does, and leaves the second at
// its default.
constexpr ArquivoGrupo kGrupoConfiguracoes[1] = {{"configurações", &Catalogo::Configuracoes, &kConfiguracoes, true}};

}  // namespace Verificacao
