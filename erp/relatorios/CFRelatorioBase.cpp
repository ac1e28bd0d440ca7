/*
 * Drives the ERP's report generator: starts it, sends records and detail lines as commands and
 * values, and ends it. SetParametrosRelatorio comes first, then GeraRelatorio, which goes through
 * Executa to Preenche. There CarregaDados either pushes rows itself through AdicionaLinha or
 * leaves them to GeraLinhas in batch mode. Both paths send values through AdicionaString, whose
 * first failure stays in m_falhaValores and stops the rest. Two flags limit the field descriptions
 * to the first rows.
 */
#include "erp/relatorios/CFRelatorioBase.h"

#include "base/Progresso.h"
#include "data/access/CFBufferDados.h"
#include "data/records/empresa/CFDadosUsuario.h"
#include "erp/records/CFDFDadosRelatorio.h"

CCFRelatorioBase::CCFRelatorioBase() = default;

CCFRelatorioBase::~CCFRelatorioBase() {
    // The connection goes with the routine's end, which must run while this object is whole.
    if (EstaInicializado())
        Finaliza();
}

// Both checks come before any assignment, so a refused call leaves the earlier parameters in
// place. A name exactly as long as the field is refused too, because the terminator needs a byte.
HRESULT CCFRelatorioBase::SetParametrosRelatorio(std::string_view nomeArquivo, std::string_view razaoSocial,
                                                 std::string_view relatorioSelecionado) {
    if (!EstaInicializado())
        return E_FAIL;
    // The generator would take the name cut to its field, and write another file.
    if (nomeArquivo.size() >= sizeof(REG_DFCF_REL_INICIALIZA_GERADOR::NomeArquivo))
        return E_INVALIDARG;
    m_nomeArquivo = nomeArquivo;
    m_razaoSocial = razaoSocial;
    m_relatorioSelecionado = relatorioSelecionado;
    m_modulo = "CF";
    m_modoLote = true;
    // The row state starts here and Executa does not reset it, so this call has to precede
    // GeraRelatorio.
    m_modoLinhaSubordinada = false;
    m_registroAberto = false;
    m_utilizaLinhaSubordinada = true;
    m_descreveCampos = true;
    m_descreveCamposSubordinados = true;
    m_registroAtual = 0;
    return S_OK;
}

HRESULT CCFRelatorioBase::GeraRelatorio(const CCFDadosRegBase* filtro) {
    const HRESULT hr = Executa(filtro);
    // Cleared on success and failure alike, so no pointer to the caller's filter outlives the
    // call.
    m_filtro = nullptr;
    return hr;
}

HRESULT CCFRelatorioBase::Executa(const CCFDadosRegBase* filtro) {
    CCFBufferDados* conexoes = GetConexoes();
    CCFDadosUsuario usuario;
    CF_RETORNA_SE_FALHA(conexoes->LeUsuario(GetUsuario(), &usuario));

    m_filtro = filtro;
    m_descreveCampos = true;
    m_descreveCamposSubordinados = true;
    m_linhasAdicionadas = 0;
    m_falhaValores = S_OK;

    CCFDFDadosInicializaGerador inicio;
    inicio.SetNumeroSessao(GetNumeroSessao());
    inicio.SetPonteiroUsuario(static_cast<uint16_t>(usuario.GetPonteiroTalvoUsuario() & 0xFFFF));
    inicio.SetEmpresa(GetEmpresa());
    inicio.SetModulo(m_modulo);
    inicio.SetComponente(GetComponente());
    inicio.SetNomeEmpresa(m_razaoSocial);
    inicio.SetNomeArquivo(m_nomeArquivo);
    inicio.SetRelatorioSelecionado(m_relatorioSelecionado);
    // A positive answer ends the report too: only 0 lets the generator run.
    if (const HRESULT hr = conexoes->InicializaGerador(&inicio); hr != S_OK)
        return hr;

    CCFDFDadosConfiguracaoGerador configuracao;
    CF_RETORNA_SE_FALHA(conexoes->GetConfiguracaoGerador(&configuracao));
    m_quantCampos = static_cast<uint16_t>(configuracao.GetQuantCampos() & 0xFFFF);
    m_utilizaLinhaSubordinada = configuracao.GetUtilizaLinhaSubordinada() != 0;
    m_registroAtual = 0;
    // Reset after the generator's start, so a report has to set it during Preenche, as in
    // CarregaDados; a value set earlier is lost.
    m_camposSubordinadosEscolhidos = false;

    if (const HRESULT hr = Preenche(); Failed(hr)) {
        // The generator writes its file only when told that the rows are over: ended without that, it writes none.
        if (hr == Falha(Msg::TrabalhoCancelado))
            conexoes->ExecutaComandoGerador(ComandoGerador::Fim);
        // The result of that Fim is dropped, so the caller still sees the cancellation.
        return hr;
    }

    // The filters go out before FimRegistros, after the last row.
    if (configuracao.GetTipoDemonstrarFiltros() != 0)
        CF_RETORNA_SE_FALHA(DemonstraFiltros());

    // Without rows only Fim is sent, and the answer is kSemLinhas. That value is positive, hence a
    // success code, and has to be told from S_OK by comparison.
    if (m_linhasAdicionadas > 0) {
        if (const HRESULT hr = conexoes->ExecutaComandoGerador(ComandoGerador::FimRegistros); Failed(hr)) {
            // Ends the generator even so, but returns the failure that came first.
            conexoes->ExecutaComandoGerador(ComandoGerador::Fim);
            return hr;
        }
    }
    CF_RETORNA_SE_FALHA(conexoes->ExecutaComandoGerador(ComandoGerador::Fim));
    return m_linhasAdicionadas > 0 ? S_OK : kSemLinhas;
}

HRESULT CCFRelatorioBase::Preenche() {
    CF_RETORNA_SE_FALHA(CarregaDados());
    // Catches a lost value even when the report ignored what AdicionaString or AdicionaLinha
    // returned.
    CF_RETORNA_SE_FALHA(m_falhaValores);
    // Tested after CarregaDados, which may have switched the mode. In the other mode the last
    // record is still open, since AdicionaLinha leaves it so for detail lines.
    if (m_modoLote) {
        PreparaLinhas();
        CF_RETORNA_SE_FALHA(GeraLinhas());
    } else if (m_registroAberto) {
        CF_RETORNA_SE_FALHA(FechaRegistro());
    }
    return S_OK;
}

// Reports progress and is also where a cancellation is noticed. AdicionaLinha passes a total of 0
// because it does not know how many rows will come.
HRESULT CCFRelatorioBase::Prossegue(uint64_t feitas, uint64_t total) {
    return GetConexoes()->GetProgresso().Avanca("Linhas do relatório", feitas, total) ? S_OK
                                                                                      : Falha(Msg::TrabalhoCancelado);
}

HRESULT CCFRelatorioBase::FechaRegistro() {
    CF_RETORNA_SE_FALHA(GetConexoes()->ExecutaComandoGerador(ComandoGerador::FechaRegistro));
    // The first record to close has described the fields, so later ones send values alone.
    m_descreveCampos = false;
    m_registroAberto = false;
    return S_OK;
}

HRESULT CCFRelatorioBase::GetCampoEscolhido(uint16_t posicao, uint16_t* campo) {
    *campo = 0;
    return GetConexoes()->GetCampoEscolhidoGerador(posicao, campo);
}

// Outside batch mode m_registroAtual stays 0, so a report takes its values from the row it has
// loaded and not from the index.
HRESULT CCFRelatorioBase::AdicionaCamposEscolhidos(bool todosSubordinados) {
    for (uint32_t i = 0; i < m_quantCampos; ++i) {
        uint16_t campo = 0;
        CF_RETORNA_SE_FALHA(GetCampoEscolhido(static_cast<uint16_t>(i), &campo));
        // A report's own refusal of a field leaves the row as it is; a value that the generator lost ends it.
        if (todosSubordinados || EhCampoSubordinado(campo))
            AdicionaCampoSubordinado(campo, m_registroAtual);
        else
            AdicionaCampo(campo, m_registroAtual);
        CF_RETORNA_SE_FALHA(m_falhaValores);
    }
    return S_OK;
}

HRESULT CCFRelatorioBase::AdicionaLinha() {
    CF_RETORNA_SE_FALHA(Prossegue(m_linhasAdicionadas, 0));
    // Detail lines count as well, even those that AdicionaLinhaSubordinada skips: one record with
    // three details gives 4.
    ++m_linhasAdicionadas;
    if (m_modoLinhaSubordinada)
        return AdicionaLinhaSubordinada();

    // A record is closed only when the next one arrives, which lets detail lines follow it in
    // between.
    if (m_registroAberto)
        CF_RETORNA_SE_FALHA(FechaRegistro());
    CF_RETORNA_SE_FALHA(GetConexoes()->ExecutaComandoGerador(ComandoGerador::AbreRegistro));
    m_registroAberto = true;
    return AdicionaCamposEscolhidos(false);
}

HRESULT CCFRelatorioBase::AdicionaLinhaSubordinada() {
    // A detail line that has no place in the report is skipped without being a failure.
    if (!m_registroAberto || !m_utilizaLinhaSubordinada || !m_camposSubordinadosEscolhidos)
        return S_OK;
    // If the first detail line comes under the fifth record, m_descreveCampos is already false; it
    // is raised again for this line and cleared after it.
    if (m_descreveCamposSubordinados)
        m_descreveCampos = true;
    CCFBufferDados* conexoes = GetConexoes();
    CF_RETORNA_SE_FALHA(conexoes->ExecutaComandoGerador(ComandoGerador::AbreLinhaSubordinada));
    CF_RETORNA_SE_FALHA(AdicionaCamposEscolhidos(true));
    CF_RETORNA_SE_FALHA(conexoes->ExecutaComandoGerador(ComandoGerador::FechaLinhaSubordinada));
    m_descreveCampos = false;
    m_descreveCamposSubordinados = false;
    return S_OK;
}

// Walks records and details with one index. With four rows of which 1 and 2 are subordinate, row 0
// opens a record, 1 and 2 become its lines, and row 3 opens the next. When detail lines are not in
// use, the same rows make four records.
HRESULT CCFRelatorioBase::GeraLinhas() {
    CCFBufferDados* conexoes = GetConexoes();
    const int32_t quantidade = GetQuantLinhas();
    m_linhasAdicionadas = quantidade;
    m_registroAtual = 0;
    while (m_registroAtual < quantidade) {
        CF_RETORNA_SE_FALHA(Prossegue(m_registroAtual, quantidade));
        CF_RETORNA_SE_FALHA(conexoes->ExecutaComandoGerador(ComandoGerador::AbreRegistro));
        CF_RETORNA_SE_FALHA(AdicionaCamposEscolhidos(false));
        // Moves on before the inner loop, so EhLinhaSubordinada is asked about the row after the
        // record.
        ++m_registroAtual;
        if (m_utilizaLinhaSubordinada && m_camposSubordinadosEscolhidos) {
            while (m_registroAtual < quantidade && EhLinhaSubordinada(m_registroAtual)) {
                CCFDFDadosConfiguracaoGerador configuracao;
                CF_RETORNA_SE_FALHA(conexoes->GetConfiguracaoGerador(&configuracao));
                CF_RETORNA_SE_FALHA(conexoes->ExecutaComandoGerador(ComandoGerador::AbreLinhaSubordinada));
                const uint16_t campos = static_cast<uint16_t>(configuracao.GetQuantCampos() & 0xFFFF);
                for (uint32_t i = 0; i < campos; ++i) {
                    uint16_t campo = 0;
                    CF_RETORNA_SE_FALHA(GetCampoEscolhido(static_cast<uint16_t>(i), &campo));
                    AdicionaCampoSubordinado(campo, m_registroAtual);
                    CF_RETORNA_SE_FALHA(m_falhaValores);
                }
                CF_RETORNA_SE_FALHA(conexoes->ExecutaComandoGerador(ComandoGerador::FechaLinhaSubordinada));
                m_descreveCampos = false;
                m_descreveCamposSubordinados = false;
                ++m_registroAtual;
            }
        }
        CF_RETORNA_SE_FALHA(conexoes->ExecutaComandoGerador(ComandoGerador::FechaRegistro));
        m_descreveCampos = false;
    }
    return S_OK;
}

HRESULT CCFRelatorioBase::AdicionaString(uint16_t campo, std::string_view valor, uint16_t tamanho, uint16_t tipo) {
    // After a failure nothing more reaches the generator, and the first error code is kept.
    if (Failed(m_falhaValores))
        return m_falhaValores;
    CCFBufferDados* conexoes = GetConexoes();
    HRESULT hr = conexoes->AdicionaStringGerador(valor, tamanho);
    // The description follows its value, and only if the value was accepted.
    if (Succeeded(hr) && m_descreveCampos) {
        CCFDFDadosAdicionaDetalheGerador detalhe;
        detalhe.SetCodigoCampo(campo);
        detalhe.SetTipoCampo(tipo);
        detalhe.SetTamanho(tamanho);
        detalhe.SetRepetirLinha(0);
        hr = conexoes->AdicionaDetalheGerador(&detalhe);
    }
    if (Failed(hr))
        m_falhaValores = hr;
    return hr;
}
