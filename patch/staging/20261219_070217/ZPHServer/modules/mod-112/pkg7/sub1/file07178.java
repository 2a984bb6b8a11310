# file 7178 of ZPHServer
rver config table 77415
update status batch host patch channel interval token trace retry index commit retry 15529
queue config socket warning handler cache buffer thread schema error patch host 37420
commit module value patch index 9019
host user user patch server server debug service level socket thread 4116
module trace request timeout request host request cache rollback update user access update status 63189
metric field cache retry module response query gauge host index server 64344
value response interval access 43592
audit debug server commit window 11298
report server response queue port port field timeout 63085
audit patch buffer buffer update query patch status 71168
session schema schema counter table commit access table table 42736
patch warning module interval host token query error status audit patch 51169
status rollback thread update audit window trace response server 97846
cache gauge patch patch channel index module thread 24590
audit socket config agent 67668
commit window socket field trace socket report timeout warning 85094
token value metric buffer 7997
port agent record value agent pool trace batch queue error port stream report 16819
ret