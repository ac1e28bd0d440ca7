#pragma once

#include <concepts>
#include <source_location>

#include "base/text/Mensagens.h"
#include "data/access/CFBufferDados.h"
#include "data/records/cadastro/CFDadosCondicaoPagto.h"
#include "ui/admin/consulta/CFConsultaCadastroDlg.h"
#include "ui/framework/controles/consulta/CFEditConsulta.h"
#include "ui/framework/controles/consulta/DescricaoCadastro.h"

// The box for the code of a register's record, by its DescricaoCadastro: the code is checked when the box is left, F4
// lists the register in its dialog, and the description beside it shows the record's name. The screen writes and reads
// the record only by its position. A failed data operation is fatal, except the read of SetPosicao.
template <class T>
class CCFEditCadastro : public CCFEditConsulta {
public:
    CCFEditCadastro() : m_descricao(GetDescricaoCadastro<T>()) {
        if (m_descricao.limite != 0)
            LimitText(m_descricao.limite);
    }

    // Shows the record at that position, or clears the box with 0. A record that can't be read leaves the text as it
    // was, unchecked.
    void SetPosicao(uint32_t posicao) {
        T registro;
        if (posicao == 0)
            MostraCodigo("");
        else if (Succeeded(m_descricao.le(*GetConexoes(), posicao, &registro)))
            MostraCodigo(m_descricao.codigo(registro));
        else
            SetEstado(EstadoConsulta::Vazio);
        SetStaticText();
    }

    // The position of the record whose code the box holds, 0 unless that was checked; `registro` gets the record, or an
    // empty one.
    uint32_t GetPosicao(T* registro = nullptr) {
        T achado;
        if (GetEstado() == EstadoConsulta::Valido)
            Confere(m_descricao.existe(*GetConexoes(), m_parametros, GetText(), &achado), m_descricao.locais.posicao);
        if (registro)
            *registro = achado;
        return m_descricao.posicao(achado);
    }

    // The same, read with the caller's options, for a payment condition: its instalments come only when asked for.
    uint32_t GetPosicao(T* registro, uint8_t tipoLeitura) requires std::same_as<T, CCFDadosCondicaoPagto> {
        T achado;
        if (GetEstado() == EstadoConsulta::Valido)
            Confere(GetConexoes()->ExisteCondicaoPagto(GetText(), &achado, tipoLeitura), m_descricao.locais.posicao);
        if (registro)
            *registro = achado;
        return m_descricao.posicao(achado);
    }

protected:
    const ParametrosCadastro& GetParametros() const { return m_parametros; }
    // A change of what is listed clears the box, unless `limpa` is false; no change does nothing.
    void SetParametros(const ParametrosCadastro& parametros, bool limpa = true) {
        const bool mudou = parametros.filial != m_parametros.filial || parametros.tipo != m_parametros.tipo ||
                           parametros.qualquerFilial != m_parametros.qualquerFilial;
        m_parametros = parametros;
        if (mudou && limpa)
            MostraCodigo("");
    }

    bool Existe(const std::string& texto) override {
        T achado;
        Confere(m_descricao.existe(*GetConexoes(), m_parametros, texto, &achado), m_descricao.locais.existe);
        return m_descricao.posicao(achado) != 0 && (!m_descricao.aceita || m_descricao.aceita(m_parametros, achado));
    }

    std::string GetStaticText() override {
        T achado;
        return GetPosicao(&achado) != 0 ? m_descricao.companheiro(achado) : std::string();
    }

    void MandaMensagem() override { ExibeMensagem(m_descricao.aviso(m_parametros), kCaixaAviso); }

    // Lists the register, and shows the record chosen.
    void OnConsulta() override {
        if (m_descricao.recusaConsulta) {
            if (const NumeroMensagem recusa = m_descricao.recusaConsulta(m_parametros); recusa != 0) {
                ExibeMensagem(recusa, kCaixaAviso);
                return;
            }
        }
        CCFArray<T> lista;
        Confere(m_descricao.lista(*GetConexoes(), m_parametros, &lista), m_descricao.locais.lista);
        CCFConsultaCadastroDlg<T> dialogo;
        dialogo.InicializaDlgSemDoModal(GetEmpresa(), GetUsuario(), GetNumeroSessao(), true);
        dialogo.SetConexoes(GetConexoes());
        dialogo.SetLista(&lista);
        if (dialogo.InicializaDlg() != IDOK)
            return;
        SetPosicao(dialogo.GetPonteiro());
        SetEstado(EstadoConsulta::Valido);
    }

    void Confere(HRESULT hr, int32_t local, std::source_location origem = std::source_location::current()) {
        if (Failed(hr))
            ErroFatal(hr, local, static_cast<int32_t>(GetConexoes()->GetUltimoErro()->GetCodigoServidor()),
                      m_descricao.unidade, origem);
    }

private:
    const DescricaoCadastro<T>& m_descricao;
    ParametrosCadastro m_parametros;
};
