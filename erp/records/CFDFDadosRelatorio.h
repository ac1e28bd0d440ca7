#pragma once

#include "erp/records/ObjetoERP.h"

// Opens a report; the library answers in place.
struct REG_DFCF_REL_INICIALIZACAO {
    int32_t TipoLinhaSubordinada;
    int32_t Retorno;  // answer: non-zero when the report may run
    char Reservado1[2];
    char Empresa[30];
    char Componente[10];
    char Titulo[100];
    char Relatorio[256];  // answer: the report chosen
    char Reservado2[2];
};
static_assert(sizeof(REG_DFCF_REL_INICIALIZACAO) == 408);

class CCFDFDadosRelatorioInicializao : public CCFDadosReg<REG_DFCF_REL_INICIALIZACAO> {
public:
    DF_CAMPO(TipoLinhaSubordinada)
    DF_CAMPO(Retorno)
    DF_CAMPO_TEXTO(Empresa)
    DF_CAMPO_TEXTO(Componente)
    DF_CAMPO_TEXTO(Titulo)
    DF_CAMPO_TEXTO(Relatorio)
};

// Starts one run of the report generator.
struct REG_DFCF_REL_INICIALIZA_GERADOR {
    int32_t NumeroSessao;
    uint16_t PonteiroUsuario;
    char Empresa[30];
    char Modulo[4];
    char Componente[4];
    char NomeEmpresa[256];
    char NomeArquivo[256];
    char RelatorioSelecionado[256];
};
static_assert(sizeof(REG_DFCF_REL_INICIALIZA_GERADOR) == 812);

class CCFDFDadosInicializaGerador : public CCFDadosReg<REG_DFCF_REL_INICIALIZA_GERADOR> {
public:
    DF_CAMPO(NumeroSessao)
    DF_CAMPO(PonteiroUsuario)
    DF_CAMPO_TEXTO(Empresa)
    DF_CAMPO_TEXTO(Modulo)
    DF_CAMPO_TEXTO(Componente)
    DF_CAMPO_TEXTO(NomeEmpresa)
    DF_CAMPO_TEXTO(NomeArquivo)
    DF_CAMPO_TEXTO(RelatorioSelecionado)
};

// What the user chose for a run.
struct REG_DFCF_REL_CONFIG_GERADOR {
    int32_t QuantCampos;
    int32_t TipoDemonstrarFiltros;  // 0: not shown
    uint8_t UtilizaLinhaSubordinada;
    char Reservado[3];
};
static_assert(sizeof(REG_DFCF_REL_CONFIG_GERADOR) == 12);

class CCFDFDadosConfiguracaoGerador : public CCFDadosReg<REG_DFCF_REL_CONFIG_GERADOR> {
public:
    DF_CAMPO(QuantCampos)
    DF_CAMPO(TipoDemonstrarFiltros)
    DF_CAMPO(UtilizaLinhaSubordinada)
};

// Describes one field to the generator.
struct REG_DFCF_REL_ADICIONA_DETALHE {
    uint16_t CodigoCampo;
    uint16_t TipoCampo;
    uint16_t Tamanho;  // with the terminator
    uint8_t RepetirLinha;
    char Reservado[1];
};
static_assert(sizeof(REG_DFCF_REL_ADICIONA_DETALHE) == 8);

class CCFDFDadosAdicionaDetalheGerador : public CCFDadosReg<REG_DFCF_REL_ADICIONA_DETALHE> {
public:
    DF_CAMPO(CodigoCampo)
    DF_CAMPO(TipoCampo)
    DF_CAMPO(Tamanho)
    DF_CAMPO(RepetirLinha)
};
