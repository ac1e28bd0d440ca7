#include "data/records/empresa/CFDadosBaseDados.h"
#include "data/records/empresa/CFDadosCertificado.h"
#include "data/records/empresa/CFDadosEmpresa.h"
#include "data/records/empresa/CFDadosFilial.h"
#include "data/records/empresa/CFDadosInicializacaoIn.h"
#include "data/records/empresa/CFDadosInicializacaoOut.h"
#include "data/records/empresa/CFDadosTiposSistemas.h"
#include "data/records/empresa/CFDadosUsuario.h"
#include "data/records/empresa/CFDadosUsuarioFilial.h"
#include "data/records/empresa/CFDadosUsuarioPermissao.h"
#include "tests/data/records/RecordSuites.h"

RECORD_SUITE(Empresa, DataObjectTest, CCFDadosEmpresa, CCFDadosBaseDados, CCFDadosTiposSistemas,
             CCFDadosInicializacaoIn, CCFDadosInicializacaoOut, CCFDadosFilial, CCFDadosCertificado,
             CCFDadosUsuarioFilial, CCFDadosUsuario, CCFDadosUsuarioPermissao);
RECORD_SUITE(Empresa, WireFormTest, _REG_CF_LISTA_BASE_DADOSPS, _REG_CF_LISTA_FILIALPS, _REG_CF_CERTIFICADOPS,
             _REG_CF_USUARIOPS, _REG_CF_LISTA_USUARIOPS);

TEST(DadosInicializacaoOut, TheProductDataTravelInsideTheAnswer) {
    const auto record = FilledRecord<_REG_CF_TIPOS_SISTEMASPS>(1);
    CCFDadosTiposSistemas types;
    types.CopiarDe(&record);

    CCFDadosInicializacaoOut answer;
    answer.SetTiposSistemas(types);
    EXPECT_TRUE(answer.GetTiposSistemas() == types);
    EXPECT_EQ(answer.GetRazaoSocial(), "");
}

TEST(DadosCertificado, TheFileCrossesAsBytesNotAsText) {
    const std::string_view file("\x30\x82\0\0\x01", 5);
    CCFDadosCertificado certificate;
    for (const char byte : file)
        certificate.AdicionaByteCertificado(byte);
    certificate.SetTamanhoCertificado(1000);  // the list decides, not this field

    const CCFDono<_REG_CF_CERTIFICADOPS> record(certificate);
    EXPECT_EQ(std::string_view(record.pDadosCertificado, record.ulTamanhoCertificado), file);
}
