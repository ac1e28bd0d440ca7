// The tables that the ERP feeds, layouts 1 to 9.

#include <cstring>

#include "base/settings/Paths.h"
#include "base/text/Formata.h"
#include "data/files/CFArqDyn.h"
#include "data/files/MsgArquivos.h"
#include "data/files/conversion/LayoutsConexaoTalvo.h"
#include "data/files/conversion/PassosConversao.h"
#include "platform/FileSystem.h"

namespace {

// One field or run of fields from its old offset to its new one. A text is copied up to its first zero, cut to fit
// its new field with a zero in the field's last byte.
struct Movimento {
    // Byte offsets from the start of each record; the bytes of an entry must lie inside both
    // records.
    uint16_t novo;
    uint16_t antigo;
    uint16_t largura;               // in the old layout
    uint16_t larguraTextoNovo = 0;  // for a text: its field's width in the new layout
};

// Without larguraNovo the field keeps its old width. The stored width must not be 0, which Aplica
// takes for a plain run of bytes.
constexpr Movimento Texto(uint16_t novo, uint16_t antigo, uint16_t largura, uint16_t larguraNovo = 0) {
    return {novo, antigo, largura, larguraNovo != 0 ? larguraNovo : largura};
}

// Writes only the bytes that the movements name. The zero that ends a text and the fields that a
// newer layout adds are whatever novo held before, so novo must come in zeroed.
template <class Antigo, class Novo>
void Aplica(std::span<const Movimento> movimentos, const Antigo& antigo, Novo& novo) {
    const auto* de = reinterpret_cast<const uint8_t*>(&antigo);
    auto* para = reinterpret_cast<uint8_t*>(&novo);
    for (const Movimento& m : movimentos) {
        size_t bytes = m.largura;
        // For the text that goes from 106 (52 wide) to 144 (120 wide), 30 characters copy 30
        // bytes, and 52 with no zero copy all 52, since the limit is 119. Where both widths are
        // 16, a text that fills its field copies 15 bytes, leaving the last one for the zero.
        if (m.larguraTextoNovo != 0)
            bytes = std::min(strnlen(reinterpret_cast<const char*>(de + m.antigo), m.largura),
                             size_t{m.larguraTextoNovo} - 1u);
        std::memcpy(para + m.novo, de + m.antigo, bytes);
    }
}

// Antigo must be the layout that the file has when the step runs, and movimentos the table from it
// to Novo; the compiler cannot check that the three belong together.
template <class Antigo, class Novo>
HRESULT ConverteTabela(const CCFConversaoBase& conversao, const DescricaoArquivo& tabela,
                       std::span<const Movimento> movimentos) {
    const std::string arquivo = conversao.GetArq(tabela);
    return ConverteArquivo<Antigo, Novo>(arquivo, conversao.NoTrabalho(arquivo),
                                         [&](const Antigo& antigo, Novo& novo) { Aplica(movimentos, antigo, novo); });
}

// The balances of every stock control, found by name alone.
template <class Antigo, class Novo>
HRESULT ConverteArquivosSaldoEstoque(const CCFConversaoBase& conversao, std::span<const Movimento> movimentos) {
    const std::string raiz = conversao.GetArq(Catalogo::SaldoEstoque);
    const std::string pasta = ExtraiDiretorio(raiz);
    // Any file that starts with the balance root and ends in .DAT is taken, whether or not a stock
    // control record stands for it. LimpaSaldosEstoque goes the other way, from the control to its
    // file.
    for (const std::string& nome : platform::ListFiles(pasta, ExtraiNomeArquivo(raiz) + "*.DAT")) {
        const std::string arquivo = ConcatenaPath(pasta, nome);
        CF_RETORNA_SE_FALHA((ConverteArquivo<Antigo, Novo>(
            arquivo, conversao.NoTrabalho(arquivo),
            [&](const Antigo& antigo, Novo& novo) { Aplica(movimentos, antigo, novo); })));
    }
    return S_OK;
}

// ---- 1 to 2: a brand's code moves from its record to the text file, beside its description

HRESULT ConexaoTalvoV01pV02(CCFConversaoBase& conversao) {
    // Records and texts are rebuilt together, since each new record holds positions in the new
    // text file. Descriptions are read through the old pointers and written again, so texts that
    // no record points to are left behind.
    const std::string registros = conversao.GetArq(Catalogo::MarcaModelo);
    const std::string textos = conversao.GetArq(Catalogo::MarcaModeloTextos);
    if (!platform::FileExists(registros))
        return S_OK;
    // Without their text file the records are still of the old layout: they are converted, and a description that
    // they point at lies past the end of texts that are not there.
    const bool temTextos = platform::FileExists(textos);
    CCFArqDyn antigos, novos;
    if (temTextos)
        CF_RETORNA_SE_FALHA(antigos.Abrir(textos, ModoArquivo::Leitura));
    // Created even when there are no old texts, because the codes now go there.
    CF_RETORNA_SE_FALHA(novos.AbrirCriando(conversao.NoTrabalho(textos), ModoArquivo::Gravacao));
    // An empty text is not stored and leaves its pointer as it was, which is 0 in a zeroed record.
    auto grava = [&](std::string_view texto, int64_t& ponteiro) {
        return texto.empty() ? S_OK : novos.Grava(ponteiro, texto);
    };
    CF_RETORNA_SE_FALHA((ConverteArquivo<REG_CF_MARCA_MODELO_V1, REG_CF_MARCA_MODELO>(
        registros, conversao.NoTrabalho(registros),
        [&](const REG_CF_MARCA_MODELO_V1& antigo, REG_CF_MARCA_MODELO& novo) -> HRESULT {
            // A record of no description has pointer 0, as the current writers store it; any other pointer must name
            // a text.
            std::string descricao;
            if (antigo.llPonteiroDescricao != 0) {
                if (!temTextos || antigos.GetTamanhoRegistro(antigo.llPonteiroDescricao) == 0)
                    return Falha(Msg::PosicaoInvalidaNoArquivo);
                CF_RETORNA_SE_FALHA(antigos.Le(antigo.llPonteiroDescricao, descricao));
            }
            CF_RETORNA_SE_FALHA(grava(VeCampo(antigo.szCodigo), novo.llPonteiroCodigo));
            CF_RETORNA_SE_FALHA(grava(descricao, novo.llPonteiroDescricao));
            novo.ulPonteiroTalvoMarcaModelo = antigo.ulPonteiroTalvoMarcaModelo;
            novo.ucTipo = antigo.ucTipo;
            novo.ucExcluido = antigo.ucExcluido;
            return S_OK;
        })));
    if (temTextos)
        CF_RETORNA_SE_FALHA(antigos.Fechar());
    return novos.Fechar();
}

// ---- 2 to 3

// clang-format off
constexpr Movimento kProdutoV02pV03[] = {
    {0, 0, 16}, {16, 16, 56}, {72, 204, 4}, {76, 72, 32}, {108, 202, 2}, {110, 104, 2},
    Texto(128, 181, 16), Texto(144, 106, 52, 120), Texto(264, 158, 18), {282, 176, 5},
};
// From old byte 36 on each run moves up by 4, so no movement writes new bytes 36 to 39.
constexpr Movimento kEmissorV02pV03[] = {
    {0, 0, 36}, {40, 36, 2}, {42, 38, 1}, Texto(43, 39, 10), Texto(53, 49, 30), Texto(83, 79, 22),
    Texto(105, 101, 30), Texto(175, 171, 12), Texto(187, 183, 8), {195, 191, 2}, {198, 194, 4},
};
// The blocks keep their places and three single bytes move: old 237 and 238 go to 179 and 180,
// right after the run that ends at 178, and old 236 goes to 235, right after the one that ends at
// 234.
constexpr Movimento kPermissaoV02pV03[] = {
    {0, 0, 20}, {32, 32, 3}, {64, 64, 5}, {80, 80, 5}, {96, 96, 4}, {128, 128, 4}, {160, 160, 19},
    {192, 192, 2}, {209, 209, 6}, {224, 224, 11}, {179, 237, 1}, {180, 238, 1}, {235, 236, 1},
};
constexpr Movimento kFormaPagtoV02pV03[] = {
    {0, 0, 4}, Texto(12, 4, 12), Texto(24, 16, 52), Texto(76, 68, 16), {92, 84, 5},
};
// The password is masked, not a text: all its bytes go.
constexpr Movimento kUsuarioV03pV04[] = {
    {0, 0, 4}, {12, 4, 4}, {16, 8, 2}, Texto(18, 10, 18), Texto(36, 28, 40), {76, 68, 18}, {94, 86, 3},
};
// Old bytes 36 to 39 are dropped, so what follows moves down by 4, then by 2 once the text at 124
// has grown from 16 to 18 bytes. The text at old 300 now comes before the five bytes at old 282.
constexpr Movimento kProdutoV04pV05[] = {
    {0, 0, 36}, {36, 40, 68}, {104, 108, 2}, {106, 110, 2}, Texto(108, 112, 16), Texto(124, 128, 16, 18),
    Texto(142, 144, 120), Texto(262, 264, 18), Texto(280, 300, 4), {284, 282, 5},
};
// A code that fills its 16 old bytes keeps them all, as the limit is now 17; the byte after it
// moves from 20 to 22.
constexpr Movimento kCodigoV04pV05[] = {{0, 0, 4}, Texto(4, 4, 16, 18), {22, 20, 1}};
// Old bytes from 76 move up by 8 and the last five by 38 (284 to 322), which leaves new bytes 76
// to 83 and 292 to 321 unwritten.
constexpr Movimento kProdutoV05pV06[] = {
    {0, 0, 76}, {84, 76, 28}, {112, 104, 2}, {114, 106, 2}, Texto(116, 108, 16), Texto(132, 124, 18),
    Texto(150, 142, 120), Texto(270, 262, 18), Texto(288, 280, 4), {322, 284, 5},
};
// Bytes 8 to 11 belong to the ERP link, which reads them as they are.
constexpr Movimento kEmpresaV05pV06[] = {{0, 0, 14}, Texto(14, 14, 150), {164, 164, 16}};
// The order changes: the first 12 bytes go to 16, the two after them to 32, and bytes 28 to 31
// stay.
constexpr Movimento kInfoFiscalV05pV06[] = {{16, 0, 12}, {28, 28, 4}, {32, 12, 2}};
constexpr Movimento kFilialV06pV07[] = {
    {0, 0, 32}, Texto(32, 32, 6), Texto(38, 38, 150), Texto(188, 188, 40), Texto(308, 228, 20),
    Texto(328, 248, 20), Texto(348, 268, 20), Texto(368, 288, 60), Texto(428, 348, 6), Texto(434, 354, 40),
    Texto(474, 394, 40), Texto(514, 434, 42), Texto(556, 476, 4), Texto(560, 480, 10), Texto(570, 490, 6),
    Texto(576, 496, 10), Texto(586, 506, 10), Texto(596, 516, 60), Texto(656, 576, 60), Texto(716, 636, 8),
    Texto(724, 644, 8), Texto(732, 652, 8), Texto(740, 660, 8), {748, 668, 7},
};
// Opens 8 bytes at offset 8. The composition fields are not filled by this table but by
// ConverteArquivoProdutoServicoChave, after applying it.
constexpr Movimento kChaveV06pV07[] = {{0, 0, 8}, {16, 8, 8}};
constexpr Movimento kClienteV07pV08[] = {
    {8, 0, 48}, Texto(56, 48, 20), Texto(76, 68, 12), Texto(88, 80, 52), Texto(140, 132, 42), Texto(182, 174, 22),
    Texto(204, 196, 22), Texto(226, 218, 42), Texto(268, 260, 4), Texto(272, 264, 22), Texto(294, 286, 10),
    Texto(304, 296, 18), Texto(322, 314, 22), Texto(344, 336, 14), Texto(358, 350, 20), Texto(378, 370, 12),
    Texto(390, 382, 12), Texto(402, 394, 66), {468, 460, 5},
};
constexpr Movimento kSaldoV07pV08[] = {{0, 0, 32}, {40, 32, 8}, {48, 40, 2}, {50, 42, 4}, {54, 46, 6}};
// The shifts grow along the record, by 4, 8 and 20, so a new offset cannot be had by adding one
// fixed distance.
constexpr Movimento kCtrlEstoqueV08pV09[] = {{0, 0, 8}, {12, 8, 4}, {20, 12, 8}, {40, 20, 2}};
// The available quantity starts as the current one.
constexpr Movimento kSaldoV08pV09[] = {
    {0, 0, 16}, {16, 8, 8}, {24, 16, 16}, {48, 32, 8}, {56, 40, 8}, {64, 48, 2}, {66, 50, 4}, {70, 54, 6},
};
// clang-format on

static_assert(offsetof(REG_CF_CLIENTE, szEmail) == 402 && offsetof(REG_CF_CLIENTE, cVendaBloqueada) == 468);
// Stops the build if the record no longer has this field where kSaldoV08pV09 puts old bytes 32 to
// 39.
static_assert(offsetof(REG_CF_SALDO_ESTOQUE, vCustoMedio) == 48);
// The same guard for kChaveV06pV07, which puts old bytes 8 to 15 at 16.
static_assert(offsetof(REG_CF_PRODUTO_SERVICO_CHAVE, usPonteiroTalvoItemGrade1) == 16);

// Only the balances of the branch of their stock control stay; the others move no more.
HRESULT LimpaSaldosEstoque(const CCFConversaoBase& conversao) {
    const std::string nomeControles = conversao.GetArq(Catalogo::CtrlEstoque);
    if (!platform::FileExists(nomeControles))
        return S_OK;
    // The types are named after later layouts because neither file changes its layout before then:
    // the balances are converted by the step to 8, the controls by the step to 9.
    CCFArqRegistros<REG_CF_CTRL_ESTOQUE_V8> controles;
    CF_RETORNA_SE_FALHA(controles.Abrir(nomeControles, ModoArquivo::Leitura, Criacao::Nunca));
    CF_RETORNA_SE_FALHA(VerificaRegistrosInteiros(controles));
    // The record number i is also the sequence number in the name of the balance file, so control
    // 5 leads to balance file 5.
    CF_RETORNA_SE_FALHA(controles.Percorre([&](uint32_t i, const REG_CF_CTRL_ESTOQUE_V8& controle) -> HRESULT {
        uint32_t filial = 0;
        uint16_t filialTalvo = 0;
        std::memcpy(&filial, controle.c, sizeof filial);
        std::memcpy(&filialTalvo, controle.c + 20, sizeof filialTalvo);
        const std::string saldos = CCFArquivos::MontaArquivoSequencia(
            conversao.GetArq(Catalogo::SaldoEstoque), static_cast<int32_t>(i), CCFArquivos::kDigitosSequencia);
        if (!platform::FileExists(saldos))
            return S_OK;
        CCFArqRegistros<REG_CF_SALDO_ESTOQUE_V7> antigos;
        CCFArqRegistros<RegistroAntigo<104>> novos;  // copied byte for byte, the seal with them
        CF_RETORNA_SE_FALHA(antigos.Abrir(saldos, ModoArquivo::Leitura, Criacao::Nunca));
        CF_RETORNA_SE_FALHA(VerificaRegistrosInteiros(antigos));
        // Opened before any balance is chosen, so a control that keeps none still gets a new file
        // in the work folder.
        CF_RETORNA_SE_FALHA(novos.Abrir(conversao.NoTrabalho(saldos), ModoArquivo::Gravacao, Criacao::SeFaltar));
        std::vector<RegistroAntigo<104>> mantidos;
        CF_RETORNA_SE_FALHA(antigos.Percorre([&](uint32_t, const REG_CF_SALDO_ESTOQUE_V7& saldo) {
            uint32_t filialSaldo = 0;
            uint16_t filialTalvoSaldo = 0;
            std::memcpy(&filialSaldo, saldo.c + 32, sizeof filialSaldo);
            std::memcpy(&filialTalvoSaldo, saldo.c + 40, sizeof filialTalvoSaldo);
            // A control of branch 3 and 7 keeps a balance of 3 and 7 and drops one of 3 and 8. The
            // tests against 0 matter when the control itself has no branch, as 0 would then match
            // 0.
            if (filialSaldo != 0 && filialSaldo == filial && filialTalvoSaldo != 0 && filialTalvoSaldo == filialTalvo)
                std::memcpy(&mantidos.emplace_back(), &saldo, sizeof saldo);
        }));
        uint32_t primeiro = 0;
        CF_RETORNA_SE_FALHA(novos.AcrescentaLista(std::move(mantidos), primeiro));
        CF_RETORNA_SE_FALHA(antigos.Fechar());
        return novos.Fechar();
    }));
    return controles.Fechar();
}

HRESULT ConexaoTalvoV02pV03(CCFConversaoBase& conversao) {
    CF_RETORNA_SE_FALHA((ConverteTabela<REG_CF_PRODUTO_SERVICO_V2, REG_CF_PRODUTO_SERVICO_V3>(
        conversao, Catalogo::ProdutoServico, kProdutoV02pV03)));
    CF_RETORNA_SE_FALHA(
        (ConverteTabela<REG_CF_EMISSOR_ECF_V2, REG_CF_EMISSOR_ECF>(conversao, Catalogo::EmissoraECF, kEmissorV02pV03)));
    CF_RETORNA_SE_FALHA(LimpaSaldosEstoque(conversao));
    CF_RETORNA_SE_FALHA((ConverteTabela<REG_CF_USUARIO_PERMISSAO_V2, REG_CF_USUARIO_PERMISSAO>(
        conversao, Catalogo::UsuarioPermissao, kPermissaoV02pV03)));
    return ConverteTabela<REG_CF_FORMA_PAGAMENTO_V2, REG_CF_FORMA_PAGAMENTO>(conversao, Catalogo::FormaPagto,
                                                                             kFormaPagtoV02pV03);
}

HRESULT ConexaoTalvoV03pV04(CCFConversaoBase& conversao) {
    return ConverteTabela<REG_CF_USUARIO_V3, REG_CF_USUARIO>(conversao, Catalogo::Usuario, kUsuarioV03pV04);
}

HRESULT ConexaoTalvoV04pV05(CCFConversaoBase& conversao) {
    // Layout 4 left the products alone, so they are still as the step to 3 wrote them.
    CF_RETORNA_SE_FALHA((ConverteTabela<REG_CF_PRODUTO_SERVICO_V3, REG_CF_PRODUTO_SERVICO_V5>(
        conversao, Catalogo::ProdutoServico, kProdutoV04pV05)));
    return ConverteTabela<REG_CF_PRODUTO_SERVICO_CODIGO_V4, REG_CF_PRODUTO_SERVICO_CODIGO>(
        conversao, Catalogo::ProdutoServicoCodigo, kCodigoV04pV05);
}

// The company is the file's only record, record 0. A file cut short is refused as the other converted files are,
// naming it, rather than failing on the read with nothing to say which file it was.
HRESULT ConverteArquivoEmpresa(const CCFConversaoBase& conversao) {
    const std::string arquivo = conversao.GetArq(Catalogo::Empresa);
    CCFArqRegistros<REG_CF_EMPRESA_V5> antigo;
    CCFArqRegistros<REG_CF_EMPRESA> novo;
    REG_CF_EMPRESA_V5 lido{};
    // Zeroed here because Aplica writes only the moved bytes, and the company name's text needs a
    // zero after it.
    REG_CF_EMPRESA convertido{};
    CF_RETORNA_SE_FALHA(antigo.Abrir(arquivo, ModoArquivo::Leitura, Criacao::Nunca));
    CF_RETORNA_SE_FALHA(VerificaRegistrosInteiros(antigo));
    CF_RETORNA_SE_FALHA(antigo.LeRegistroZero(lido));
    Aplica(kEmpresaV05pV06, lido, convertido);
    CF_RETORNA_SE_FALHA(novo.Abrir(conversao.NoTrabalho(arquivo), ModoArquivo::Gravacao, Criacao::SeFaltar));
    CF_RETORNA_SE_FALHA(novo.GravaRegistroZero(convertido));
    CF_RETORNA_SE_FALHA(antigo.Fechar());
    return novo.Fechar();
}

HRESULT ConexaoTalvoV05pV06(CCFConversaoBase& conversao) {
    CF_RETORNA_SE_FALHA(ConverteArquivoEmpresa(conversao));
    CF_RETORNA_SE_FALHA((ConverteTabela<REG_CF_PRODUTO_SERVICO_V5, REG_CF_PRODUTO_SERVICO>(
        conversao, Catalogo::ProdutoServico, kProdutoV05pV06)));
    return ConverteTabela<REG_CF_PRODUTO_SERVICO_INFO_FISCAL_V5, REG_CF_PRODUTO_SERVICO_INFO_FISCAL>(
        conversao, Catalogo::ProdutoServicoInfoFiscal, kInfoFiscalV05pV06);
}

// The compositions move from the product to each of its keys: the product still has them at these offsets.
HRESULT ConverteArquivoProdutoServicoChave(const CCFConversaoBase& conversao) {
    // Offsets in the product record as kProdutoV05pV06 leaves it: 60 lies in the first run, which
    // did not move, while 104 lies in the run copied to 84 and was byte 96 in layout 5.
    constexpr size_t kPrimeiraComposicao = 60, kQtdComposicao = 104;
    CCFArqRegistros<RegistroAntigo<sizeof(REG_CF_PRODUTO_SERVICO)>> produtos;
    CF_RETORNA_SE_FALHA(
        produtos.Abrir(conversao.GetArq(Catalogo::ProdutoServico), ModoArquivo::Leitura, Criacao::Nunca));
    const std::string arquivo = conversao.GetArq(Catalogo::ProdutoServicoChave);
    CF_RETORNA_SE_FALHA((ConverteArquivo<REG_CF_PRODUTO_SERVICO_CHAVE_V6, REG_CF_PRODUTO_SERVICO_CHAVE>(
        arquivo, conversao.NoTrabalho(arquivo),
        [&](const REG_CF_PRODUTO_SERVICO_CHAVE_V6& antigo, REG_CF_PRODUTO_SERVICO_CHAVE& novo) -> HRESULT {
            // Must come before the product is read, as the product's position is taken from novo.
            Aplica(kChaveV06pV07, antigo, novo);
            RegistroAntigo<sizeof(REG_CF_PRODUTO_SERVICO)> produto;
            CF_RETORNA_SE_FALHA(produtos.Le(novo.ulPonteiroProdutoServico, produto));
            std::memcpy(&novo.ulPonteiroComposicao, produto.c + kPrimeiraComposicao, sizeof(uint32_t));
            std::memcpy(&novo.ulQtdComposicao, produto.c + kQtdComposicao, sizeof(uint32_t));
            return S_OK;
        })));
    return produtos.Fechar();
}

// The product file is not converted in this step, so the keys find it in the layout that the step
// to 6 wrote.
HRESULT ConexaoTalvoV06pV07(CCFConversaoBase& conversao) {
    CF_RETORNA_SE_FALHA((ConverteTabela<REG_CF_FILIAL_V6, REG_CF_FILIAL>(conversao, Catalogo::Filial, kFilialV06pV07)));
    return ConverteArquivoProdutoServicoChave(conversao);
}

HRESULT ConexaoTalvoV07pV08(CCFConversaoBase& conversao) {
    CF_RETORNA_SE_FALHA(
        (ConverteTabela<REG_CF_CLIENTE_V7, REG_CF_CLIENTE>(conversao, Catalogo::Cliente, kClienteV07pV08)));
    return ConverteArquivosSaldoEstoque<REG_CF_SALDO_ESTOQUE_V7, REG_CF_SALDO_ESTOQUE_V8>(conversao, kSaldoV07pV08);
}

HRESULT ConexaoTalvoV08pV09(CCFConversaoBase& conversao) {
    CF_RETORNA_SE_FALHA((ConverteTabela<REG_CF_CTRL_ESTOQUE_V8, REG_CF_CTRL_ESTOQUE>(conversao, Catalogo::CtrlEstoque,
                                                                                     kCtrlEstoqueV08pV09)));
    return ConverteArquivosSaldoEstoque<REG_CF_SALDO_ESTOQUE_V8, REG_CF_SALDO_ESTOQUE>(conversao, kSaldoV08pV09);
}

// The number is the layout that a step produces from the one before it. The steps depend on each
// other: the products written by the step to 3 are read by the step to 5, and the step to 7 reads
// those written by the step to 6.
constexpr PassoConversao kPassos[] = {
    {2, ConexaoTalvoV01pV02}, {3, ConexaoTalvoV02pV03}, {4, ConexaoTalvoV03pV04}, {5, ConexaoTalvoV04pV05},
    {6, ConexaoTalvoV05pV06}, {7, ConexaoTalvoV06pV07}, {8, ConexaoTalvoV07pV08}, {9, ConexaoTalvoV08pV09},
};

}  // namespace

const FamiliaConversao kConversaoConexaoTalvo{FamiliaVersao::ConexaoTalvo, kPassos};
