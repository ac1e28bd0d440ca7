// The master files, layouts 1 to 8: the branch settings, the printers' control and log, the shortcuts and, on a
// replica, a few settings of the installation.

#include <algorithm>

#include "base/Criptografia.h"
#include "base/money/Moeda.h"
#include "base/settings/ArquivoIni.h"
#include "base/settings/Paths.h"
#include "base/text/CampoTexto.h"
#include "base/text/Texto.h"
#include "data/files/MsgArquivos.h"
#include "data/files/conversion/LayoutsMestre.h"
#include "data/files/conversion/PassosConversao.h"
#include "platform/FileSystem.h"

namespace {

// ---- The branch settings

// The layouts of CFMESFIL.DAT that differ: 2, 3 (and 4), 5, 6, 7 (and 8).
enum Layout { L2, L3, L5, L6, L7, kLayouts };
constexpr size_t kTamanho[kLayouts] = {256, 256, 256, 264, 272};

// Where each field lies in each layout; -1 where the layout lacks it. A run of fields that always move together is
// one row.
struct CampoFilial {
    std::string_view nome;
    uint16_t largura;
    int16_t em[kLayouts];
};

// clang-format off
constexpr CampoFilial kHistorico[] = {
    {"vLimiteDesconto",                        8,  {0, 0, 0, 0, 0}},
    {"vLimiteParaSangria",                     8,  {8, 8, 8, 8, 8}},
    {"ulPonteiroFilial...ulNumeroUltimoMapImpresso", 32, {16, 16, 16, 16, 16}},
    {"ulDataUltimaIntegracaoIntranetZafirela", 4,  {-1, -1, -1, -1, 48}},
    {"usMinutosEntreSincronizacoes",           2,  {48, 48, 52, 52, 52}},
    {"ucAdereHorarioVerao",                    1,  {50, 50, 54, 54, 54}},
    {"ucPermitirVendaServicos",                1,  {208, 51, 55, 55, 55}},
    {"ucUtilizaTabPrecoDiferenciada...ucCupomFiscalHabilitarAtualizacaoDados", 17, {51, 52, 56, 56, 56}},
    {"ucCupomFiscalConfirmarFinalizacaoPagto", 1,  {-1, 69, 73, 73, 73}},
    {"ucCupomFiscalSugerirVendedorUsuario...ucUtilizaQuantidadeDiferenciada", 3, {-1, -1, -1, -1, 74}},
    {"vLimiteQuantidadeItem",                  8,  {-1, -1, -1, -1, 158}},
    {"vLimiteTrocoCartao",                     8,  {-1, -1, -1, -1, 166}},
    {"ulPosicaoLimiteDesconto",                4,  {170, 166, 166, 174, 174}},
    {"usQtdLimiteDesconto",                    2,  {174, 170, 170, 178, 178}},
    {"usCupomFiscalMinutosAtualizacaoDados",   2,  {176, 172, 172, 180, 180}},
    {"ulDataInicioOperacaoECF",                4,  {178, 174, 174, 182, 182}},
    {"szUFFilial",                             4,  {182, 178, 178, 186, 186}},
    {"ucConfiguracaoPAF_TipoFuncionamentoRede", 1, {186, 182, 182, 190, 190}},
    {"ucConfiguracaoPAF_EquipamentoEmissorDAV", 1, {-1, 183, 183, 191, 191}},
    {"ucConfiguracaoPAF_EmitePV",              1,  {189, 184, 184, 192, 192}},
    {"ucConfiguracaoPAF_EmiteDAV",             1,  {190, 185, 185, 193, 193}},
    {"ucConfiguracaoPAF_RegistroContaCliente", 1,  {188, 186, 186, 194, 194}},
    {"ucConfiguracaoPAF_MinasLegal",           1,  {195, 187, 187, 195, 195}},
    {"a setting that layout 6 dropped",        1,  {196, 188, 188, -1, -1}},
    {"ucConfiguracaoPAF_CupomMania",           1,  {-1, -1, -1, 196, 196}},
    {"ucConfiguracaoPAF_NotaLegal",            1,  {197, 189, 189, 197, 197}},
    {"ucConfiguracaoPAF_ParaibaLegal",         1,  {198, 190, 190, 198, 198}},
    {"ucConfiguracaoPAF_ImprimeCPF_CNPJ_Adquirente", 1, {-1, 191, 191, 199, 199}},
    {"ucConfiguracaoPAF_TrocoCartao",          1,  {-1, 192, 192, 200, 200}},
    {"ucConfiguracaoPAF_ConsultaPrecoTotalizacao...ucConfiguracaoPAF_RecomporGT", 4, {200, 193, 193, 201, 201}},
    {"ucConfiguracaoPAF_Encerrantes",          1,  {192, 197, 197, 205, 205}},
    {"ucConfiguracaoPAF_PostosCombustiveis...ucConfiguracaoPAF_FarmaciaManipulacao", 3, {-1, 198, 198, 206, 206}},
    {"ucConfiguracaoPAF_EmiteDAVOS",           1,  {206, 201, 201, 209, 209}},
    {"ucConfiguracaoPAF_EmiteContaCliente...ucConfiguracaoPAF_PrestServCinemasEspetaculos", 5, {-1, 202, 202, 210, 210}},
    {"ucConfiguracaoPAF_Perfil",               1,  {-1, 207, 207, 215, 215}},
    {"ucConfiguracaoPAF_NotaManualTelaDiversa", 1, {-1, 208, 208, 216, 216}},
    {"ucConfiguracaoPAF_NotaManualTelaCupom",  1,  {-1, 209, 209, 217, 217}},
    {"ucConfiguracaoPAF_ImprimirCodBarrasPV",  1,  {-1, 210, 210, 218, 218}},
    {"ucPermiteMultiplasTabelasPreco...ucPermiteTrocaTabPreco", 2, {-1, 211, 211, 219, 219}},
    {"a reserved byte",                        1,  {223, 223, 213, 221, 221}},
    {"ucConfiguracaoPAF_TrocoEntidade...ucConfiguracaoPAF_TransmitirEstoqueAutomaticamente", 8, {-1, -1, -1, -1, 222}},
};
// clang-format on

static_assert(offsetof(REG_CF_MESTRE_FILIAL, szUFFilial) == 186);
static_assert(offsetof(REG_CF_MESTRE_FILIAL, ucConfiguracaoPAF_Perfil) == 215);
static_assert(offsetof(REG_CF_MESTRE_FILIAL, ucConfiguracaoPAF_GerarArquivosFISCO) == 226);

constexpr int Offset(Layout layout, std::string_view nome) {
    for (const CampoFilial& campo : kHistorico) {
        if (campo.nome == nome)
            return campo.em[layout];
    }
    return -1;
}

// Every field that both layouts have. Fields new in `para` stay zero.
void MoveCampos(const uint8_t* antigo, Layout de, uint8_t* novo, Layout para) {
    for (const CampoFilial& campo : kHistorico) {
        if (campo.em[de] >= 0 && campo.em[para] >= 0)
            std::memcpy(novo + campo.em[para], antigo + campo.em[de], campo.largura);
    }
    // The state had no terminator in layout 2.
    novo[Offset(para, "szUFFilial") + 3] = 0;
}

std::string_view Estado(const uint8_t* reg, Layout layout) {
    const char* texto = reinterpret_cast<const char*>(reg + Offset(layout, "szUFFilial"));
    return {texto, strnlen(texto, 4)};
}

template <int kOffset>
void Poe(uint8_t* reg, uint8_t valor) {
    static_assert(kOffset >= 0);
    reg[kOffset] = valor;
}
#define CF_POE(reg, layout, nome, valor) Poe<Offset(layout, #nome)>(reg, valor)

// The profiles compare the state with case; the states' own programmes without.
uint8_t PerfilV03(std::string_view estado) {
    if (estado == "BA")
        return 4;
    if (estado == "MG")
        return 2;
    if (estado == "ES" || estado == "PB")
        return 3;
    constexpr std::string_view kPerfil1[] = {"AM", "DF", "GO", "MA", "MS", "PE", "RJ", "RR", "SC", "TO"};
    return std::ranges::find(kPerfil1, estado) != std::end(kPerfil1) ? 1 : 0;
}

uint8_t PerfilV07(std::string_view estado) {
    struct Perfil {
        std::string_view estado;
        uint8_t perfil;
    };
    constexpr Perfil kPerfis[] = {{"BA", 4}, {"ES", 3}, {"PB", 3}, {"AM", 1}, {"GO", 1}, {"MA", 1}, {"PE", 1},
                                  {"RR", 1}, {"DF", 8}, {"RJ", 5}, {"MS", 9}, {"SC", 9}, {"RN", 6}, {"TO", 7}};
    const auto achado = std::ranges::find(kPerfis, estado, &Perfil::estado);
    return achado == std::end(kPerfis) ? 0 : achado->perfil;
}

void FilialV02pV03(const REG_CF_MESTRE_FILIAL_V2& antigo, REG_CF_MESTRE_FILIAL_V2& novo) {
    uint8_t* n = novo.cCampos;
    MoveCampos(antigo.cCampos, L2, n, L3);
    const std::string_view estado = Estado(n, L3);
    const uint8_t p = PerfilV03(estado);
    const uint8_t naoSeAplica = 2;
    CF_POE(n, L3, ucConfiguracaoPAF_Perfil, p);
    CF_POE(n, L3, ucConfiguracaoPAF_EquipamentoEmissorDAV, p != 3);
    CF_POE(n, L3, ucConfiguracaoPAF_ImprimirCodBarrasPV, p != 3);
    CF_POE(n, L3, ucConfiguracaoPAF_ImprimeCPF_CNPJ_Adquirente, IgualSemCaixa(estado, "DF"));
    CF_POE(n, L3, ucConfiguracaoPAF_TrocoCartao, naoSeAplica);
    for (int i = 0; i < 3; ++i)
        n[Offset(L3, "ucConfiguracaoPAF_PostosCombustiveis...ucConfiguracaoPAF_FarmaciaManipulacao") + i] = naoSeAplica;
    for (int i = 0; i < 5; ++i)
        n[Offset(L3, "ucConfiguracaoPAF_EmiteContaCliente...ucConfiguracaoPAF_PrestServCinemasEspetaculos") + i] =
            naoSeAplica;
    CF_POE(n, L3, ucConfiguracaoPAF_NotaManualTelaDiversa, p >= 3);
    CF_POE(n, L3, ucConfiguracaoPAF_NotaManualTelaCupom, p < 3);
}

void FilialV04pV05(const REG_CF_MESTRE_FILIAL_V2& antigo, REG_CF_MESTRE_FILIAL_V2& novo) {
    MoveCampos(antigo.cCampos, L3, novo.cCampos, L5);
}

void FilialV05pV06(const REG_CF_MESTRE_FILIAL_V2& antigo, REG_CF_MESTRE_FILIAL_V6& novo) {
    MoveCampos(antigo.cCampos, L5, novo.cCampos, L6);
}

// Layout 7 brought the programmes of the states' tax offices: the PAF-ECF settings start again from the profile.
void FilialV06pV07(const REG_CF_MESTRE_FILIAL_V6& antigo, REG_CF_MESTRE_FILIAL& novo) {
    REG_CF_MESTRE_FILIAL_V7 campos{};
    MoveCampos(antigo.cCampos, L6, campos.cCampos, L7);
    std::memcpy(&novo, &campos, sizeof campos);
    const std::string_view estado = VeCampo(novo.szUFFilial);
    const uint8_t p = PerfilV07(estado);
    const uint8_t naoSeAplica = 2;
    novo.vLimiteTrocoCartao = 0;
    novo.ucConfiguracaoPAF_Perfil = p;
    novo.ucConfiguracaoPAF_TipoFuncionamentoRede = 0;
    novo.ucConfiguracaoPAF_EquipamentoEmissorDAV = p != 3;
    novo.ucConfiguracaoPAF_EmitePV = novo.ucConfiguracaoPAF_EmiteDAV = 1;
    novo.ucConfiguracaoPAF_RegistroContaCliente = naoSeAplica;
    novo.ucConfiguracaoPAF_MinasLegal = IgualSemCaixa(estado, "MG");
    novo.ucConfiguracaoPAF_CupomMania = 0;
    novo.ucConfiguracaoPAF_NotaLegal = IgualSemCaixa(estado, "DF");
    novo.ucConfiguracaoPAF_ParaibaLegal = IgualSemCaixa(estado, "PB");
    novo.ucConfiguracaoPAF_ImprimeCPF_CNPJ_Adquirente = IgualSemCaixa(estado, "DF");
    for (uint8_t* campo :
         {&novo.ucConfiguracaoPAF_TrocoCartao, &novo.ucConfiguracaoPAF_ConsultaPrecoTotalizacao,
          &novo.ucConfiguracaoPAF_ConsultaPrecoPV, &novo.ucConfiguracaoPAF_ConsultaPrecoDAV,
          &novo.ucConfiguracaoPAF_RecomporGT, &novo.ucConfiguracaoPAF_Encerrantes,
          &novo.ucConfiguracaoPAF_PostosCombustiveis, &novo.ucConfiguracaoPAF_BaresRestaurantes,
          &novo.ucConfiguracaoPAF_FarmaciaManipulacao, &novo.ucConfiguracaoPAF_EmiteContaCliente,
          &novo.ucConfiguracaoPAF_TransportePassageiros, &novo.ucConfiguracaoPAF_PostoPedagio,
          &novo.ucConfiguracaoPAF_EstacionamentoMoteis, &novo.ucConfiguracaoPAF_PrestServCinemasEspetaculos})
        *campo = naoSeAplica;
    novo.ucConfiguracaoPAF_EmiteDAVOS = 1;
    const bool notaDiversa = p == 3 || p == 4 || p >= 10;
    novo.ucConfiguracaoPAF_NotaManualTelaDiversa = notaDiversa;
    novo.ucConfiguracaoPAF_NotaManualTelaCupom = !notaDiversa;
    novo.ucConfiguracaoPAF_ImprimirCodBarrasPV = p != 3;
    novo.ucConfiguracaoPAF_TrocoEntidade = 0;
    novo.ucConfiguracaoPAF_EmitirNFe = p != 5;
    novo.ucConfiguracaoPAF_EmitirNFCe = p == 6;
    novo.ucConfiguracaoPAF_ImprimirMD5NFeNFCe = p != 5;
    novo.ucConfiguracaoPAF_GerarArquivosFISCO = 1;
    const bool transmite = p >= 6 && p <= 9;
    novo.ucConfiguracaoPAF_TransmitirRDZAutomaticamente = transmite;
    novo.ucConfiguracaoPAF_TransmitirEstoqueAutomaticamente = transmite;
    novo.ucConfiguracaoPAF_BloquearECFRDZPendentes = p == 6 || p == 9;
}

void FilialV07pV08(const REG_CF_MESTRE_FILIAL& antigo, REG_CF_MESTRE_FILIAL& novo) {
    novo = antigo;
    const uint8_t p = novo.ucConfiguracaoPAF_Perfil;
    novo.ucConfiguracaoPAF_GerarArquivosFISCO = p >= 6 && p <= 9;
}

template <class Antigo, class Novo, class Converte>
HRESULT ConverteArquivoUnico(const CCFConversaoBase& conversao, const DescricaoArquivo& tabela, Converte&& converte) {
    const std::string arquivo = conversao.GetArq(tabela);
    return ConverteArquivo<Antigo, Novo>(arquivo, conversao.NoTrabalho(arquivo), converte);
}

// ---- Shortcuts

HRESULT AcrescentaAtalhos(const CCFConversaoBase& conversao, std::initializer_list<REG_CF_ATALHO> atalhos) {
    CCFArqRegistros<REG_CF_ATALHO> arquivo;
    CF_RETORNA_SE_FALHA(arquivo.Abrir(conversao.NoTrabalho(conversao.GetArq(Catalogo::Atalho)), ModoArquivo::Gravacao,
                                      Criacao::SeFaltar));
    uint32_t primeiro = 0;
    CF_RETORNA_SE_FALHA(arquivo.AcrescentaLista(atalhos, primeiro));
    return arquivo.Fechar();
}

REG_CF_ATALHO Atalho(uint32_t tela, uint32_t comando, uint8_t tecla) {
    return {.ulTela = tela,
            .ulComando = comando,
            .ucTecla = tecla,
            .ucModificador = 0,
            .ucSemTecla = 0,
            .ucMostraAtalho = 1,
            .cReservado = {}};
}

namespace Tecla {
constexpr uint8_t F3 = 0x72, F6 = 0x75, F7 = 0x76, F11 = 0x7A;
}

// ---- The printers' log: the operation codes were renumbered without gaps

HRESULT RenumeraOperacao(const REG_CF_LOG_COO& antigo, REG_CF_LOG_COO& novo) {
    constexpr uint16_t kCodigos[][2] = {
        {1, 1},   {2, 2},   {3, 3},   {4, 4},   {5, 5},   {7, 6},   {8, 7},   {9, 8},   {10, 9},
        {11, 10}, {14, 11}, {16, 12}, {17, 13}, {18, 14}, {19, 15}, {20, 16}, {21, 17}, {22, 18},
        {23, 19}, {25, 20}, {27, 21}, {32, 22}, {33, 23}, {34, 24}, {35, 25}, {36, 26}, {37, 27},
        {38, 28}, {39, 29}, {40, 30}, {41, 31}, {42, 32}, {43, 33}, {50, 34},
    };
    novo = antigo;
    for (const auto& [velho, atual] : kCodigos) {
        if (antigo.usTipoOperacao == velho) {
            novo.usTipoOperacao = atual;
            return S_OK;
        }
    }
    return Falha(Msg::DadosInvalidos);
}

// ---- The settings of a replica's installation

// The printer's serial number was kept scrambled, each character with this.
constexpr char kEmbaralhamentoNumeroSerie = 0x5A;

std::string ChecksumTexto(std::string_view texto) {
    return std::to_string(static_cast<int32_t>(CalculaCRC32(texto.data(), texto.size())));
}

// Writes the keys in order from a copy of the file, which comes back when one of them fails.
HRESULT GravaConfiguracoes(std::initializer_list<std::pair<IndiceIni, std::string>> chaves) {
    const std::string arquivo = GetPathArquivoIni();
    const std::string copia = AlteraExtensao(arquivo, "tmp");
    const bool existia = platform::FileExists(arquivo);
    if (existia && !platform::Attempt([&] { platform::CopyFile(arquivo, copia, platform::IfExists::Replace); }))
        return Falha(Msg::AcessoNegadoAoArquivo);
    for (const auto& [chave, valor] : chaves) {
        if (!SetValorIni(chave, valor)) {
            platform::Attempt([&] {
                if (existia)
                    platform::RenameFile(copia, arquivo, platform::IfExists::Replace);
                else
                    platform::RemoveFile(arquivo);
            });
            return E_ACCESSDENIED;
        }
    }
    platform::Attempt([&] { platform::RemoveFile(copia); });
    return S_OK;
}

// The identity of the replica's printer moves from its scrambled serial number to checksums of its log. Done once: a
// run that stopped after it finds the checksum of the plain serial already there.
HRESULT IdentidadeImpressora(const CCFConversaoBase& conversao) {
    if (!conversao.GetLocal())
        return S_OK;
    std::string serial = GetValorIni(IndiceIni::ImpressoraFiscalNumeroSerie);
    const std::string nomeControles = conversao.GetArq(Catalogo::ControleECF);
    if (serial.empty() || GetValorIni(IndiceIni::NumeroSeriePAF) == ChecksumTexto(serial) ||
        !platform::FileExists(nomeControles))
        return S_OK;
    for (char& c : serial)
        c ^= kEmbaralhamentoNumeroSerie;
    CCFArqRegistros<REG_CF_CTRL_EMISSOR_ECF_V6> controles;
    CF_RETORNA_SE_FALHA(controles.Abrir(nomeControles, ModoArquivo::Leitura, Criacao::Nunca));
    uint32_t posicao = 0;
    REG_CF_CTRL_EMISSOR_ECF_V6 controle;
    CF_RETORNA_SE_FALHA(controles.Procura(
        [&](const REG_CF_CTRL_EMISSOR_ECF_V6& reg) { return IgualSemCaixa(VeCampo(reg.szNumeroSerial), serial); },
        posicao, controle));
    const std::string nomeLog =
        CCFArquivos::MontaArquivoDMA(conversao.GetArq(Catalogo::ControleCOO), controle.ulDataUltimoLogCOO);
    if (posicao == 0 || !platform::FileExists(nomeLog))
        return S_OK;
    CCFArqRegistros<REG_CF_LOG_COO> log;
    REG_CF_LOG_COO operacao{};
    CF_RETORNA_SE_FALHA(log.Abrir(nomeLog, ModoArquivo::Leitura, Criacao::Nunca));
    CF_RETORNA_SE_FALHA(log.Le(controle.ulPosicaoUltimoLogCOO, operacao));
    const std::string serialLog = LeCampo(operacao.szNumeroSerial);
    return GravaConfiguracoes({{IndiceIni::NumeroSeriePAF, ChecksumTexto(serialLog)},
                               {IndiceIni::GT, ChecksumTexto(FormataValorMonetario(operacao.vGrandeTotal))},
                               {IndiceIni::ImpressoraFiscalNumeroSerie, serialLog}});
}

// ---- The steps

HRESULT MestreV01pV02(CCFConversaoBase& conversao) {
    if (conversao.GetAtalhosPadrao().empty())
        return E_UNEXPECTED;
    CCFArqRegistros<REG_CF_ATALHO> atalhos;
    CF_RETORNA_SE_FALHA(atalhos.Abrir(conversao.NoTrabalho(conversao.GetArq(Catalogo::Atalho)), ModoArquivo::Gravacao,
                                      Criacao::SeFaltar));
    uint32_t primeiro = 0;
    CF_RETORNA_SE_FALHA(atalhos.AcrescentaLista(conversao.GetAtalhosPadrao(), primeiro));
    CF_RETORNA_SE_FALHA(atalhos.Fechar());
    // Every file of the log's name, whatever follows the stem: one whose name lost its date still holds operations in
    // the old numbering, which nothing would convert later.
    for (const std::string& arquivo : conversao.ListaArquivos(conversao.GetArq(Catalogo::ControleCOO)))
        CF_RETORNA_SE_FALHA((
            ConverteArquivo<REG_CF_LOG_COO, REG_CF_LOG_COO>(arquivo, conversao.NoTrabalho(arquivo), RenumeraOperacao)));
    return S_OK;
}

HRESULT MestreV02pV03(CCFConversaoBase& conversao) {
    return ConverteArquivoUnico<REG_CF_MESTRE_FILIAL_V2, REG_CF_MESTRE_FILIAL_V2>(conversao, Catalogo::MestreFilial,
                                                                                  FilialV02pV03);
}

HRESULT MestreV03pV04(CCFConversaoBase& conversao) {
    CF_RETORNA_SE_FALHA((ConverteArquivoUnico<REG_CF_ATALHO, REG_CF_ATALHO>(
        conversao, Catalogo::Atalho, [](const REG_CF_ATALHO& antigo, REG_CF_ATALHO& novo) {
            novo = antigo;
            if ((novo.ulTela == 1 || novo.ulTela == 2) && novo.ulComando == 7)
                novo.ucTecla = Tecla::F11;
        })));
    return AcrescentaAtalhos(conversao, {Atalho(1, 6, Tecla::F6), Atalho(2, 6, Tecla::F6), Atalho(14, 6, Tecla::F6),
                                         Atalho(14, 54, Tecla::F7)});
}

HRESULT MestreV04pV05(CCFConversaoBase& conversao) {
    return ConverteArquivoUnico<REG_CF_MESTRE_FILIAL_V2, REG_CF_MESTRE_FILIAL_V2>(conversao, Catalogo::MestreFilial,
                                                                                  FilialV04pV05);
}

HRESULT MestreV05pV06(CCFConversaoBase& conversao) {
    return ConverteArquivoUnico<REG_CF_MESTRE_FILIAL_V2, REG_CF_MESTRE_FILIAL_V6>(conversao, Catalogo::MestreFilial,
                                                                                  FilialV05pV06);
}

HRESULT ConvenioReplica(const CCFConversaoBase& conversao) {
    return conversao.GetLocal() ? GravaConfiguracoes({{IndiceIni::ImpressoraFiscalConvenio, "0"}}) : S_OK;
}

HRESULT MestreV06pV07(CCFConversaoBase& conversao) {
    CF_RETORNA_SE_FALHA((ConverteArquivoUnico<REG_CF_MESTRE_FILIAL_V6, REG_CF_MESTRE_FILIAL>(
        conversao, Catalogo::MestreFilial, FilialV06pV07)));
    return ConverteArquivoUnico<REG_CF_CTRL_EMISSOR_ECF_V6, REG_CF_CTRL_EMISSOR_ECF>(
        conversao, Catalogo::ControleECF, [](const REG_CF_CTRL_EMISSOR_ECF_V6& antigo, REG_CF_CTRL_EMISSOR_ECF& novo) {
            novo.ulDataUltimoLogCOO = antigo.ulDataUltimoLogCOO;
            novo.ulPosicaoUltimoLogCOO = antigo.ulPosicaoUltimoLogCOO;
            CopiaCampo(novo.szNumeroSerial, antigo.szNumeroSerial);
        });
}

HRESULT MestreV07pV08(CCFConversaoBase& conversao) {
    CF_RETORNA_SE_FALHA((ConverteArquivoUnico<REG_CF_MESTRE_FILIAL, REG_CF_MESTRE_FILIAL>(
        conversao, Catalogo::MestreFilial, FilialV07pV08)));
    CF_RETORNA_SE_FALHA((ConverteArquivoUnico<REG_CF_ATALHO, REG_CF_ATALHO>(
        conversao, Catalogo::Atalho, [](const REG_CF_ATALHO& antigo, REG_CF_ATALHO& novo) {
            novo = antigo;
            if (novo.ulTela == 6 && novo.ulComando == 39)
                novo.ulComando = 6;
        })));
    return AcrescentaAtalhos(conversao, {Atalho(1, 56, Tecla::F3), Atalho(2, 56, Tecla::F3)});
}

constexpr PassoConversao kPassos[] = {
    {2, MestreV01pV02}, {3, MestreV02pV03, IdentidadeImpressora}, {4, MestreV03pV04},
    {5, MestreV04pV05}, {6, MestreV05pV06, ConvenioReplica},      {7, MestreV06pV07},
    {8, MestreV07pV08},
};

}  // namespace

const FamiliaConversao kConversaoMestre{FamiliaVersao::Mestre, kPassos};
