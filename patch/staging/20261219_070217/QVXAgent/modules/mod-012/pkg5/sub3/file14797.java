# file 14797 of QVXAgent
query response module user buffer 80686
client port metric rollback audit timeout socket query window module service rollback 37125
report batch thread module 51988
socket debug client warning channel 64161
thread table gauge report host patch cache schema retry field token rollback value 81237
session access batch request port port pool response index 79243
port cache channel queue patch channel agent batch host gauge access service schema 1374
stream config module audit service rollback user warning 48290
access counter counter query debug service update index error patch table session report response 7508
audit request timeout warning report module level gauge 78896
config role status module field value report rollback counter thread 92072
server batch service counter cache index 10264
thread record stream buffer module audit handler field request field session metric 37244
config agent token interval client host batch commit token metric warning buffer host