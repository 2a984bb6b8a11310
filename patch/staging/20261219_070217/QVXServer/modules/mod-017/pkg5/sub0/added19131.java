# file 19131 of QVXServer
l metric service 99612
port pool update audit index rollback service debug schema access role error queue schema 95791
counter module agent session client warning server channel status queue status host 32474
window debug level port timeout audit agent update config 76469
schema value batch update 91576
audit debug table token handler config request access token 46433
session session module port error debug record 28726
session status socket retry service 26035
user update window client debug value handler index channel window gauge role 74525
window access trace server retry commit 79176
buffer level commit query metric 44655
schema record queue status query counter 74135
value gauge session token record debug trace request level 47058
role agent commit client update status table agent response interval 75739
window module server status response buffer role agent retry trace buffer audit 81889
buffer interval level index window batch access error session interval port buffer trace 98538
interval commit handler query host stream error batch pool channel pool thread 88798
token report request gauge 12956
batch rollback rollback report patch audit timeout gauge index session agent thread rollback 18672
batch schema 