# file 14606 of ZPHServer
r host handler warning 26908
timeout channel schema counter audit queue service 26581
host report thread channel level field access port response token record record index 6498
channel session error update agent client level 87534
audit session record queue 11
request session user query commit batch 58424
level service level level warning field cache user buffer retry timeout 92181
level user query thread error schema handler metric server timeout stream window 45261
level value record user batch 35679
stream timeout access user 53726
buffer socket port status metric token service stream client commit level 55646
stream module config que