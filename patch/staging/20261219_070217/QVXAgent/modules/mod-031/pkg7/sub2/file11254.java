# file 11254 of QVXAgent
 record token batch host 10320
queue commit cache stream timeout trace stream server cache socket thread socket user 8745
config port table rollback 96970
buffer host retry value patch batch batch counter session metric query 18298
rollback retry schema commit socket report interval client service debug socket 84975
field update pool value user stream table counter request socket audit batch port debug 3731
rollback record port patch gauge role rollback pool server debug counter response report session 90243
service service record buffer 24413
pool buffer buffer socket 70908
trace server batch client audit user commit port socket trace module buffer level 4704
field config report queue pool patch channel session client buffer index request table 86074
host window retry retry handler index config 83431
rollback agent schema patch gauge port 12498
handler server config metric response warning config access role access 63547
debu