#include "ui/relatorios/CFRelatorioBaseDlg.h"

#include <charconv>

#include "base/settings/Paths.h"
#include "base/settings/Registro.h"
#include "data/access/CFBufferDados.h"
#include "data/records/empresa/CFDadosFilial.h"
#include "data/records/empresa/CFDadosInicializacaoIn.h"
#include "data/records/empresa/CFDadosInicializacaoOut.h"
#include "ui/framework/dialogo/CFTrabalhoLongo.h"
#include "ui/framework/sistema/Modulos.h"
#include "ui/framework/util/CFMensagemErro.h"
#include "ui/framework/util/Espera.h"
#include "ui/framework/util/UtilTela.h"

namespace {

constexpr std::string_view kSecaoRelatorios = "Relatorios";
constexpr std::string_view kPrefixoManterFiltro = "MFA ";
constexpr std::string_view kProgramaRelatorios = "PXRELAT";
constexpr int32_t kSemDados = 99;
constexpr std::string_view kModuloProduto = "CF";
constexpr uint16_t kNumeroModuloProduto = 24;
constexpr std::string_view kUnidade = "CFRelatorioBaseDlg";
constexpr int32_t kLocalLeituraFilial = 408662;
constexpr int32_t kLocalRazaoSocial = 408654;

}  // namespace

CCFRelatorioBaseDlg::~CCFRelatorioBaseDlg() {
    Finaliza();
}

void CCFRelatorioBaseDlg::ExibeRelatorio(int32_t resultado, std::string_view arquivo) {
    // Nothing went wrong: the filter found nothing, and the user may try another.
    m_semDados = resultado == kSemDados;
    if (m_semDados) {
        ExibeMensagemTexto(kCaixaInformacao, "Não existem dados para este relatório.");
        return;
    }
    if (resultado != 0) {
        ExibeMensagemTexto(kCaixaErro, "Alguma exceção não permitiu a execução do relatório.");
        return;
    }
    std::string pasta;
    if (const NumeroMensagem erro = GetPathInstalacaoSistema(GetNomeSistema(TipoSistema::Talvo), pasta); erro != 0) {
        ExibeMensagem(erro, kCaixaAviso);
        return;
    }
    // The file name goes to the program as one argument, never through a shell, so no name can change the command.
    ExecutaModulo(pasta + "/" + std::string(kProgramaRelatorios),
                  {"-E" + std::string(arquivo), m_imprimir ? "-TI" : "-TV"});
}

std::string CCFRelatorioBaseDlg::GetRazaoSocialRelatorio() {
    CCFBufferDados& conexao = *GetConexoes();
    if (const uint32_t filial = GetPonteiroFilial(); filial != 0) {
        CCFDadosFilial dados;
        if (const HRESULT hr = conexao.LeBufferFilial(filial, &dados); Failed(hr))
            ErroFatal(hr, kLocalLeituraFilial, static_cast<int32_t>(conexao.GetUltimoErro()->GetCodigoServidor()),
                      kUnidade, std::source_location::current());
        return dados.GetRazaoSocial();
    }
    CCFDadosInicializacaoIn entrada;
    entrada.SetEmpresa(GetEmpresa());
    entrada.SetPonteiroUsuario(GetUsuario());
    entrada.SetNumeroSessao(GetNumeroSessao());
    entrada.SetCodigoModulo(kModuloProduto);
    entrada.SetNumeroModulo(kNumeroModuloProduto);
    CCFDadosInicializacaoOut saida;
    if (const HRESULT hr = conexao.GetRazaoSocial(&entrada, &saida); Failed(hr))
        ErroFatal(hr, kLocalRazaoSocial, static_cast<int32_t>(conexao.GetUltimoErro()->GetCodigoServidor()), kUnidade,
                  std::source_location::current());
    return saida.GetRazaoSocial();
}

std::string CCFRelatorioBaseDlg::GetChaveManterFiltro() {
    return std::string(kPrefixoManterFiltro) + GetTituloRelatorio();
}

int CCFRelatorioBaseDlg::GetManterFiltroAtivado() {
    const std::string valor = LePerfil(kSecaoRelatorios, GetChaveManterFiltro());
    int ativado = 0;
    std::from_chars(valor.data(), valor.data() + valor.size(), ativado);
    return ativado;
}

void CCFRelatorioBaseDlg::GravaManterFiltro(bool ativado) {
    GravaPerfil(kSecaoRelatorios, GetChaveManterFiltro(), ativado ? "1" : "0");
}

void CCFRelatorioBaseDlg::ExecutaRelatorio(const Emissao& emissao, int32_t localFatal, std::string_view unidade) {
    CCFCursorEspera espera;
    // In the temporary folder, by its full path: the host writes the file and the report program, started from here,
    // reads it, and the two need not share a working folder.
    const std::string arquivo = GetPathTemporario() + GeraNomeArquivoTemporario(GetComponente());
    const std::string razaoSocial = GetRazaoSocialRelatorio();
    HRESULT hr = S_OK;
    bool parou = false;
    {
        // Ended before any box, which must take the keys.
        const CCFTrabalhoLongo trabalho(*this, *GetConexoes());
        hr = emissao(arquivo, razaoSocial);
        parou = Failed(hr) && trabalho.Parou();
    }
    // The row under the controls tells it, and no file was written: as after a filter that found nothing, the dialog
    // stays for another try.
    if (parou) {
        m_semDados = true;
        return;
    }
    if (Failed(hr) && localFatal != 0)
        ErroFatal(hr, localFatal, static_cast<int32_t>(GetConexoes()->GetUltimoErro()->GetCodigoServidor()), unidade,
                  std::source_location::current());
    ExibeRelatorio(hr, arquivo);
}
