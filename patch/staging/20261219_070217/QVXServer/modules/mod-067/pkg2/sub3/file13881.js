# file 13881 of QVXServer
le index gauge pool audit audit interval 56359
index counter error access metric socket record 78693
timeout buffer role interval timeout response request server 71352
user config token audit role session warning field index 46756
level gauge role timeout field cache pool session pool service patch trace 72733
table service debug table host window role retry service interval debug 81387
patch pool stream request counter patch field queue schema response role counter 76145
error queue commit service debug trace patch agent field user timeout status 64261
field token token rollback batch client retry client role counter handler table service 40252
retry level agent handler stream timeout value service timeout session warning 47817
buffer module