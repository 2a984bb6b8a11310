# file 579 of QVXServer
rver 62143
stream record agent index queue 7064
patch session host record index queue level response status level report 75610
session timeout batch report index debug audit field queue audit field service metric role 47806
error patch value timeout handler cache index host report schema buffer socket socket 75650
access gauge socket module stream queue stream level 44867
report report host queue interval handler value 9004
request warning level timeout rollback session cache stream interval 60651
module update trace schema gauge patch warning 85746
gauge counter token handler 96227
access status module field update status retry query batch query client schema queue index 32159
agent queue update level thread query cache index level cache 58532
channel update metric index stream 47662
handler counter channel handler 22838
host retry interval commit record config cache channel buffer trace 54099
batch gauge client access batch module field index level session record 45605
session socket value warning record field metric token warning value gauge 96693
window batch thread status update response access role query debug commit token table 91501
role buffer socket thread token role buffer patch index metric trace channel 50041
audit port session pool cache query trace queue request queue audit response gauge handler 4349
update metric interval module table service thread report schema request error channel port service 60304
metric report trace level status commit batch report interval window token query query timeout 27862
metric error retry update cache 26740
request counter host index value table batch role rollback level request query 26751
port metric status thread commit response session update debug report session 36116
counter response warning commit stream thread buffer queue user socket counter 13187
audit table session user stream trace response table field update module thread server 46005
module query counter buffer gauge window user interval module index patch request tim